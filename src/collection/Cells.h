#pragma once

#include "collection/Records.h"
#include "engine/scene/Node.h"

namespace urchin {

// These fill in a grid's cells but for the picture, which the page queues.

/// A Kit/UniCell: the level, and the back and frame of the attribute.
void FillUniCell(Node& cell, const UniRecord& uni);
/// A Kit/Cell for an aura or a summon: its attribute and its stars.
void FillRareCell(Node& cell, const JsonValue& record);

}  // namespace urchin
