// The party editor: the parties and who wears which aura.

#include <algorithm>
#include <nlohmann/json.hpp>

#include "server/commands/Records.h"
#include "server/rules/Parties.h"

namespace urchin::server {
namespace {

Json DeckRecord(int num, const Party& party) {
  Json record = {{"num", num}};
  const auto addSlots = [&record](const std::string& prefix, const auto& slots) {
    // The keys count from 1 while the slots count from 0, giving uni1 to uni5, item1, item2,
    // summon1 and summon2.
    for (size_t i = 0; i < slots.size(); ++i) record[prefix + std::to_string(i + 1)] = slots[i];
  };
  addSlots("uni", party.unis);
  addSlots("item", party.items);
  addSlots("summon", party.summons);
  return record;
}

Json GetDecks(Request& request) {
  const Content& content = request.content;
  const PlayerStore& player = request.Player();
  Json reply = {{"unis", OwnedUniList(content, player)},
                {"auras", OwnedAuraList(content, player)},
                {"items", OwnedItemList(content, player)},
                {"summons", OwnedSummonList(content, player)}};
  // Party numbers start at 1. The first push_back turns the still null "decks" into an array.
  for (int num = 1; num <= kPartyCount; ++num) reply["decks"].push_back(DeckRecord(num, ReadyParty(player, num)));
  return reply;
}

/// Reads five urchins, two items and two summons, joined by commas.
Party ParseParty(std::string_view text) {
  Party party;
  const std::vector<std::string_view> slots = Split(text, ',');
  // The loops below advance the iterator without checking for the end, so the count must match
  // exactly. "1,2,3,4,5,6,7,8,9" gives urchins 1 to 5, items 6 and 7, and summons 8 and 9.
  if (slots.size() != party.unis.size() + party.items.size() + party.summons.size()) throw BadRequest();
  auto slot = slots.begin();
  for (int& id : party.unis) id = ParseInt(*slot++);
  for (int& id : party.items) id = ParseInt(*slot++);
  for (int& id : party.summons) id = ParseInt(*slot++);
  return party;
}

// Removals come before additions, so one request can take an aura off one urchin and put it on
// another.
void SaveAuras(Request& request) {
  PlayerStore& player = request.Player();
  for (const std::string_view text : Split(request.args.Text("remove_aura"), ',')) {
    const int species = ParseInt(text);
    if (!player.FindUni(species)) throw BadRequest();
    player.TakeOffAura(species);
  }
  // Read once, which is enough because the loop checks only that an aura's id is among the
  // player's, and putting one on does not change which are owned.
  const std::vector<OwnedAura> auras = player.Auras();
  // The separators are the other way round from those of the gains in user/save: pairs are split
  // by commas and each pair by a colon, as in "12:3,15:4" for urchin 12 with aura 3 and urchin 15
  // with aura 4.
  for (const auto& [species, auraId] : ParsePairs(request.args.Text("add_aura"), ',', ':')) {
    if (!player.FindUni(species) || std::ranges::count(auras, auraId, &OwnedAura::id) == 0) throw BadRequest();
    player.PutOnAura(species, auraId);
    player.Record(Deed::Equip);
  }
}

Json SaveDecks(Request& request) {
  PlayerStore& player = request.Player();
  for (int num = 1; num <= kPartyCount; ++num) {
    // Each party has its own argument, named by its number: "1", "2" and so on.
    const std::string_view slots = request.args.Text(std::to_string(num));
    if (slots.empty()) continue;  // Unchanged.
    const Party party = ParseParty(slots);
    if (!CanField(player, party)) throw BadRequest();
    player.Save(num, party);
    // Saving a party without an urchin is allowed, but does not count as a deed.
    if (party.HasUni()) player.Record(Deed::Party);
  }
  SaveAuras(request);
  return Json::object();
}

}  // namespace

std::vector<Command> PartyCommands() {
  return {
      {"user/get_decks", GetDecks},
      {"user/save_decks", SaveDecks, Holdings::Changed, kAllSharedKeys},
  };
}

}  // namespace urchin::server
