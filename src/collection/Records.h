#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/JsonValue.h"

// The server describes what the player owns as JSON records, which pages read by key and share by reference
// (docs/protocol.md lists the keys). These are the readings that several pages have in common.

namespace urchin {

using UniRecord = JsonValue;                ///< An owned sea urchin.
using AuraRecord = JsonValue;               ///< An owned aura. The gacha's line-up has the same display keys.
using SummonRecord = JsonValue;             ///< An owned summoned beast; likewise.
using BattleItemRecord = JsonValue;         ///< A kind of battle item, with the number held.
using MaterialRecord = JsonValue;           ///< A kind of evolution material, with the number held.
using NecessaryMaterialRecord = JsonValue;  ///< A material that an evolution takes: "own" against "count".
using DeckRecord = JsonValue;               ///< A party: ids by slot, "0" where a slot is empty.
using SeriesRecord = JsonValue;             ///< The name of a series of species.
using UniRankRecord = JsonValue;            ///< The stage reached with a species.

/// The last evolution stage.
inline constexpr int kMaxRank = 3;

/// Whether a sea urchin stands at the last level of its stage.
bool IsAtLastLevel(const UniRecord& uni);
/// The file names of a sea urchin's picture and icon at its present stage.
std::string UniPictureOf(const UniRecord& uni);
std::string UniIconOf(const UniRecord& uni);
/// A sea urchin's level as its cards show it.
std::string CardLevelOf(const UniRecord& uni);
/// "1/3回": the sea urchin attacks once in that many shots.
std::string PaceOf(const UniRecord& uni);

/// "×3", for a BattleItemRecord or a MaterialRecord.
std::string HeldCountOf(const JsonValue& item);

/// Those keys of a reply, as a record of their own. It throws for a missing one, and so lets a page read a reply in
/// full before it changes anything.
JsonValue PickKeys(const JsonValue& reply, std::initializer_list<std::string_view> keys);
/// Writes every key of `changes` into a shared record.
void CopyKeys(const JsonValue& changes, const JsonValue& record);

}  // namespace urchin
