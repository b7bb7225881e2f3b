/*
 * Hands out a copy of the player's stock slot by slot and empties the slots that get nothing;
 * ReadyParty fights with the result, CanField only compares it with the party asked for.
 */
#include "server/rules/Parties.h"

namespace urchin::server {
namespace {

/// Empties the slots that the stock cannot fill, first come first served.
template <size_t N>
std::array<int, N> FilledFrom(std::map<int, int> stock, std::array<int, N> slots) {
  for (int& id : slots) {
    // With one of item 7 in stock, slots {7, 7} become {7, 0}. An id missing from the stock counts
    // as 0, and an empty slot simply stays 0.
    if (stock[id]-- <= 0) id = 0;
  }
  return slots;
}

}  // namespace

Party ReadyParty(const PlayerStore& player, int num) {
  Party party = player.LoadParty(num);
  party.items = FilledFrom(player.Holdings(GoodType::Item), party.items);
  return party;
}

bool CanField(const PlayerStore& player, const Party& party) {
  std::map<int, int> unis;
  // The stock is 1 however many were harvested, so a second slot with the same species comes back
  // empty and the comparison below fails.
  for (const OwnedUni& uni : player.Unis()) unis[uni.species] = 1;
  std::map<int, int> summons;
  for (const auto& [id, count] : player.Holdings(GoodType::Summon)) summons[id] = 1;
  return FilledFrom(unis, party.unis) == party.unis && FilledFrom(summons, party.summons) == party.summons &&
         FilledFrom(player.Holdings(GoodType::Item), party.items) == party.items;
}

}  // namespace urchin::server
