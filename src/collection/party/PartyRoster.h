#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonValue.h"

namespace urchin {

using RecordMap = std::map<std::string, JsonValue>;

/// By aura id, the sea urchin that wears it. The editor and its picker share one.
using WearerMap = std::map<std::string, std::string>;

/// The id in an empty slot, and that of no aura.
inline constexpr const char* kNoId = "0";

/// The slots of one kind in a party's record. They are numbered from 1.
struct SlotKind {
  std::string Key(int slot) const { return std::string(prefix) + std::to_string(slot); }
  std::string IdIn(const JsonValue& deck, int slot) const { return deck[Key(slot)].Text(); }
  std::vector<std::string> IdsIn(const JsonValue& deck) const;

  std::string_view prefix;
  int count;
};

inline constexpr SlotKind kUniSlots{"uni", 5};
inline constexpr SlotKind kItemSlots{"item", 2};
inline constexpr SlotKind kSummonSlots{"summon", 2};

/// The player's parties and all that can stand in them. The lists and the maps share their records.
struct PartyRoster {
  PartyRoster() = default;
  /// From the reply to "user/get_decks". Empties every slot whose thing the player no longer has.
  explicit PartyRoster(const JsonValue& reply);

  JsonValue baseUnisData;
  JsonValue baseItemsData;
  JsonValue baseSummonData;
  JsonValue decksData;
  // By the id that a slot holds.
  RecordMap unisData;
  RecordMap itemsData;
  RecordMap summonsData;
};

}  // namespace urchin
