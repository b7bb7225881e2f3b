/*
 * Splits the server's reply into lists, indexes the things a slot can hold by id, and then checks
 * each party's slots against those indexes.
 */
#include "collection/party/PartyRoster.h"

namespace urchin {
namespace {

RecordMap IndexBy(std::string_view key, const JsonValue& records) {
  RecordMap index;
  // If two records share an id, the later one replaces the earlier.
  for (const JsonValue& record : records) index[record[key].Text()] = record;
  return index;
}

void EmptyLostSlots(const JsonValue& deck, const SlotKind& kind, const RecordMap& owned) {
  for (int slot = 1; slot <= kind.count; ++slot) {
    // Writes into the party's own record, so later lookups by slot id find either kNoId or
    // something in the map.
    if (!owned.contains(kind.IdIn(deck, slot))) deck.Set(kind.Key(slot), kNoId);
  }
}

}  // namespace

std::vector<std::string> SlotKind::IdsIn(const JsonValue& deck) const {
  std::vector<std::string> ids;
  for (int slot = 1; slot <= count; ++slot) ids.push_back(IdIn(deck, slot));
  return ids;
}

// The maps are built from the list members, so the lists must stay declared before them.
PartyRoster::PartyRoster(const JsonValue& reply)
    : baseUnisData(reply["unis"]),
      baseItemsData(reply["items"]),
      baseSummonData(reply["summons"]),
      decksData(reply["decks"]),
      unisData(IndexBy("id", baseUnisData)),
      itemsData(IndexBy("battle_item_id", baseItemsData)),
      summonsData(IndexBy("id", baseSummonData)) {
  for (const JsonValue& deck : decksData) {
    EmptyLostSlots(deck, kUniSlots, unisData);
    EmptyLostSlots(deck, kItemSlots, itemsData);
    EmptyLostSlots(deck, kSummonSlots, summonsData);
  }
}

}  // namespace urchin
