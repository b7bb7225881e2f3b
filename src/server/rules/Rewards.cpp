/*
 * Moves goods to and from a player through the PlayerStore: granted at once, put in the present
 * box, or taken as a price.
 */
#include "server/rules/Rewards.h"

#include "server/core/Calendar.h"

namespace urchin::server {

Good Grant(const Content& content, PlayerStore& player, const Good& good) {
  if (good.type == GoodType::Aura) {
    // Each aura gets a row of its own, because each wears out separately.
    for (int i = 0; i < good.count; ++i) player.AddAura(good.id, content.auras.At(good.id).uses);
    return good;
  }
  // This has to be asked before the Add below, after which every summon would look like one
  // already owned.
  const bool isDuplicate = good.type == GoodType::Summon && player.Count(good.type, good.id) > 0;
  const Good granted = isDuplicate ? Good{GoodType::Ticket, kNoteTicket, good.count} : good;
  player.Add(granted);
  return granted;
}

void SendPresent(const Content& content, PlayerStore& player, const Gift& gift) {
  // The time runs from the store's moment in whole days' worth of seconds, not from midnight.
  player.AddPresent(gift.good, gift.note, player.Now() + content.presentDays * kSecondsPerDay);
}

void Charge(const Content& content, PlayerStore& player, const Good& price) {
  // TryTake changes nothing when it fails, so a refusal leaves this price untouched.
  if (player.TryTake(price)) return;
  throw Refusal("「" + content.ThingOf(price).name + "」が足りんぞ。\n出直してまいれ、下民よ。");
}

}  // namespace urchin::server
