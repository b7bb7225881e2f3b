#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

namespace urchin {

/// Makes an effect at that place of its parent. Its template removes it again.
Node& SpawnEffect(const Prefab& prefab, Node& parent, Vec2 position = {});
/// The same on the front canvas, over everything on the battle page.
Node& SpawnFrontEffect(const Prefab& prefab, Vec2 position = {});
/// A front effect whose child "Text" shows the amount.
Node& SpawnNumber(const Prefab& prefab, Vec2 position, int64_t amount);

}  // namespace urchin
