// The gacha. The odds that are shown and the odds that are drawn from are the same rows.

#include <algorithm>
#include <nlohmann/json.hpp>

#include "server/commands/Records.h"
#include "server/rules/Rewards.h"

namespace urchin::server {
namespace {

// Sets only the number of draws. The price of the bundle is gachaCost10 in the content, so the two
// have to be changed together.
constexpr int kBundleDraws = 10;

/// The "type" of a result.
enum class Outcome { Summon = 0, Aura = 1, Note = 2 };

// Copies the rows of one type in their content order. The weights are not rescaled: rows of 3 and
// 1 stay 3 and 1, whatever the other types weigh.
std::vector<GachaOdds> OddsOf(const Content& content, GoodType type) {
  std::vector<GachaOdds> rows;
  std::ranges::copy_if(content.gachaOdds, std::back_inserter(rows),
                       [type](const GachaOdds& odds) { return odds.type == type; });
  return rows;
}

Json OddsList(const Content& content, GoodType type) {
  Json list = Json::array();
  for (const GachaOdds& odds : OddsOf(content, type)) {
    // "probability" is the raw weight of the row, not a percentage worked out here.
    list.push_back({{"rare", odds.rare}, {"probability", odds.weight}});
  }
  return list;
}

Json GetLineUp(Request& request) {
  const Content& content = request.content;
  Json reply = GachaLineUp(content);
  reply["summons_probs"] = OddsList(content, GoodType::Summon);
  reply["auras_probs"] = OddsList(content, GoodType::Aura);
  reply["cost"] = content.gachaCost;
  reply["cost10"] = content.gachaCost10;
  return reply;
}

/// Grants one draw and returns its "type" and "result".
Json Draw(Request& request, const std::vector<GachaOdds>& rows) {
  const Content& content = request.content;
  PlayerStore& player = request.Player();
  // A draw has two stages: the weights choose a row, then an id is picked from that row's pool.
  const GachaOdds& odds = request.random.PickWeighted(rows);
  const int id = request.random.Pick(content.GachaPool(odds));
  // What Grant returns can differ in type from what was asked for, and the reply below depends on
  // it.
  const Good granted = Grant(content, player, {odds.type, id});
  player.Record(Deed::Gacha);
  if (odds.type == GoodType::Aura) {
    // Takes the last aura in the player's list to be the one just granted, so it must be read
    // after Grant and relies on new auras coming last.
    return {{"type", Outcome::Aura}, {"result", AuraRecord(content, player.Auras().back())}};
  }
  // A drawn summon that was granted as something else is sent as a Note, yet "result" still shows
  // the summon that was drawn.
  return {{"type", granted.type == GoodType::Summon ? Outcome::Summon : Outcome::Note},
          {"result", SummonRecord(content.summons.At(id))}};
}

Json DrawOne(Request& request) {
  // The price is taken before anything is drawn. If that fails, the reply is has_money alone and
  // nothing is granted or recorded.
  if (!request.Player().TryTake(Money(request.content.gachaCost))) return {{"has_money", false}};
  Json reply = Draw(request, request.content.gachaOdds);
  reply["has_money"] = true;
  return reply;
}

Json DrawTen(Request& request) {
  if (!request.Player().TryTake(Money(request.content.gachaCost10))) return {{"has_money", false}};
  Json reply = {{"has_money", true}};
  // The bundle is paid for once, but each draw is independent and records its own Deed::Gacha, so
  // a bundle counts as ten.
  for (int i = 0; i < kBundleDraws; ++i) reply["results"].push_back(Draw(request, request.content.gachaOdds));
  return reply;
}

Json DrawAura(Request& request) {
  if (!request.Player().TryTake(Money(request.content.gachaCost))) return {{"has_money", false}};
  // With only aura rows to draw from, Draw takes its aura branch, so "type" tells nothing new and
  // just the "result" is sent.
  return {{"has_money", true}, {"aura", Draw(request, OddsOf(request.content, GoodType::Aura)).at("result")}};
}

}  // namespace

std::vector<Command> GachaCommands() {
  return {
      {"gacha/top", GetLineUp},
      {"gacha/exec", DrawOne, Holdings::Changed, kAllButUser},
      {"gacha/exec10", DrawTen, Holdings::Changed, kAllButUser},
      // Unlike the gacha page, the screen that sends this one does not lower its count of cans by itself.
      {"gacha/exec_aura", DrawAura, Holdings::Changed, kAllSharedKeys},
  };
}

}  // namespace urchin::server
