#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/JsonValue.h"

// The server describes what the player owns as JSON records, which pages read by key and share by reference
// (docs/protocol.md lists the keys). These are the readings that several pages have in common.

namespace urchin {

/// The last evolution stage.
inline constexpr int kMaxRank = 3;

/// Whether a UniRecord stands at the last level of its stage.
bool IsAtLastLevel(const JsonValue& uni);
/// The file names of a UniRecord's picture and icon at its present stage.
std::string UniPictureOf(const JsonValue& uni);
std::string UniIconOf(const JsonValue& uni);
/// A UniRecord's level as a grid cell shows it, and as a card does.
std::string CellLevelOf(const JsonValue& uni);
std::string CardLevelOf(const JsonValue& uni);
/// "1/3回": the sea urchin attacks once in that many shots.
std::string PaceOf(const JsonValue& uni);

/// "×3", for a BattleItemRecord or a MaterialRecord.
std::string HeldCountOf(const JsonValue& item);

/// Those keys of a reply, as a record of their own. It throws for a missing one, and so lets a page read a reply in
/// full before it changes anything.
JsonValue PickKeys(const JsonValue& reply, std::initializer_list<std::string_view> keys);
/// Writes every key of `changes` into a shared record.
void CopyKeys(const JsonValue& changes, const JsonValue& record);

}  // namespace urchin
