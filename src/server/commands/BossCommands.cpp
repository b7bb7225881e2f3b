// The boss lists, and a battle from its set-up to its report.

#include <algorithm>
#include <nlohmann/json.hpp>

#include "server/commands/Records.h"
#include "server/rules/Campaign.h"
#include "server/rules/Parties.h"
#include "server/rules/Rewards.h"

namespace urchin::server {
namespace {

const Boss& RequestedBoss(const Request& request) {
  return request.content.bosses.Requested(request.args.Int("boss_id"));
}

// The two checks are separate, so a boss can be in both lists or in neither. Both arrays are in
// the reply even when nothing fills them.
Json GetBosses(Request& request) {
  const Campaign campaign(request.content, request.Player());
  Json reply = {{"bosses", Json::array()}, {"defeats", Json::array()}};
  for (const Boss& boss : request.content.bosses) {
    if (campaign.HasAppeared(boss)) reply["bosses"].push_back(BossRecord(boss));
    if (campaign.IsDefeated(boss)) {
      reply["defeats"].push_back({{"boss_id", boss.id}, {"series", boss.series}, {"is_event", boss.isEvent}});
    }
  }
  return reply;
}

Json GetAllBosses(Request& request) {
  Json reply;
  for (const Boss& boss : request.content.bosses) reply["bosses"].push_back(BossRecord(boss));
  return reply;
}

Json StoryBossReply(const Content& content, int series) {
  const Boss* boss = content.StoryBoss(series);
  if (!boss) throw BadRequest();
  return {{"boss", BossRecord(*boss)}};
}

/// Asked the moment a series is completed on the field, before that harvest is saved, so there is nothing to verify.
Json GetSeriesBoss(Request& request) {
  return StoryBossReply(request.content, request.args.Int("series", kFirstBossSeries));
}

// The unlocking boss is the story boss one series lower: for a boss of series 4, that of series 3.
// If that series has none, StoryBossReply throws BadRequest.
Json GetUnlockingBoss(Request& request) { return StoryBossReply(request.content, RequestedBoss(request).series - 1); }

/// Each slot becomes a list that is empty or holds the one record.
template <size_t N, class MakeRecord>
Json SlotLists(const std::array<int, N>& slots, MakeRecord makeRecord) {
  // Slots 7, 0, 9 become [[record 7], [], [record 9]], so an empty slot keeps its position.
  Json lists = Json::array();
  for (const int id : slots) {
    lists.push_back(Json::array());
    if (id != 0) lists.back().push_back(makeRecord(id));
  }
  return lists;
}

// The checks on the party, the boss and the uni come before Save, so a refused start does not
// replace the battle on record.
Json StartBattle(Request& request) {
  const Content& content = request.content;
  PlayerStore& player = request.Player();
  const Boss& boss = RequestedBoss(request);
  const int num = request.args.Int("num", 1, kPartyCount);
  const Party party = ReadyParty(player, num);
  if (!Campaign(content, player).IsOpen(boss)) {
    throw Refusal("そのボスに挑むのは、まだ早い。\n順番を守らんか、下民よ。");
  }
  if (!party.HasUni()) throw Refusal("うにのいないパーティで\nどう戦うつもりだ。");
  // ReportBattle accepts a first report only while the battle is Running, and takes the party
  // number from this record. The reply text is filled in when the outcome is reported.
  player.Save(Battle{boss.id, num, BattleState::Running, ""});

  const std::vector<OwnedAura> auras = player.Auras();
  Json reply = {{"boss", BossRecord(boss)}, {"comments", CommentList(boss.comments)}};
  reply["deck"] = SlotLists(party.unis, [&](int id) { return UniRecord(content, player.FindUni(id).value(), auras); });
  reply["item"] = SlotLists(party.items,
                            [&](int id) { return ItemRecord(content.items.At(id), player.Count(GoodType::Item, id)); });
  reply["summon"] = SlotLists(party.summons, [&](int id) {
    const Summon& summon = content.summons.At(id);
    Json record = SummonRecord(summon);
    record["comments"] = CommentList(summon.comments);
    return record;
  });
  return reply;
}

/// Won or lost, a battle uses up the items that were dropped and one use of every aura in the party.
void PayForBattle(Request& request, Party party) {
  // The list holds item ids, not slot numbers, and each mention uses up one matching slot. With
  // item 5 in two slots, "5,5" passes, while "5,5,5" finds no third slot and throws BadRequest.
  for (const std::string_view text : Split(request.args.Text("use_items"), ',')) {
    const auto slot = std::ranges::find(party.items, ParseInt(text, 1));
    if (slot == party.items.end()) throw BadRequest();
    // The exchange passes the id to Charge and clears the slot in this function's own copy of the
    // party, so the same slot cannot match twice.
    Charge(request.content, request.Player(), {GoodType::Item, std::exchange(*slot, 0)});
  }
  for (const int species : party.unis) {
    if (species != 0) request.Player().WearOutAura(species);
  }
}

/// A first victory brings the story and the boss's prize; a later one perhaps one of its drops.
Json AwardVictory(Request& request, const Boss& boss) {
  PlayerStore& player = request.Player();
  // Has to be read before AddDefeat, or a first victory would look like a repeat.
  const bool isFirst = !player.DefeatedBosses().contains(boss.id);
  // A first victory has its bonus for certain and, through the short circuit, takes no draw from
  // the random source.
  const bool hasBonus = isFirst || request.random.Percent(request.content.bossDropPercent);
  player.AddDefeat(boss.id);
  player.Record(Deed::BossWin);

  Json reply = {{"story", Json::array()}, {"is_got_bonus", hasBonus}, {"bonus", Json::object()}};
  if (hasBonus) {
    // The reply describes the good that Grant returns. Pick draws only on a later victory, since
    // the first prize is fixed.
    const Good bonus = Grant(request.content, player, isFirst ? boss.firstPrize : request.random.Pick(boss.drops));
    reply["bonus"] = GoodRecord(request.content, bonus);
  }
  if (isFirst) {
    for (const StoryLine& line : boss.story) {
      reply["story"].push_back({{"chara", line.chara}, {"content", line.content}, {"series", boss.series}});
    }
  }
  return reply;
}

// Settles a battle once: it pays the costs, moves the state from Running to kOutcome and stores
// the reply beside it. A repeat of the same outcome gets the stored reply and pays nothing. The
// template argument lets one body serve both reports as plain handlers.
template <BattleState kOutcome>
Json ReportBattle(Request& request) {
  PlayerStore& player = request.Player();
  const Boss& boss = RequestedBoss(request);
  std::optional<Battle> battle = player.LastBattle();
  const bool isThisBattle = battle && battle->boss == boss.id;
  // The client resends a report whose answer it never saw, and cannot leave the battle without one.
  if (isThisBattle && battle->state == kOutcome) return Json::parse(battle->reply);
  // A loss reported after a win of the same battle also ends here, as does a win after a loss.
  if (!isThisBattle || battle->state != BattleState::Running) {
    throw Refusal("戦ってもおらんのに\n何を報告するというのだ。");
  }

  // Uses the party number saved at the start, not one from the request, so a report cannot name a
  // different party.
  PayForBattle(request, ReadyParty(player, battle->party));
  Json reply = kOutcome == BattleState::Won ? AwardVictory(request, boss) : Json::object();
  battle->state = kOutcome;
  // Stored before the dispatcher adds the shared keys, so a resend answered from here carries the
  // old result with the current counts.
  battle->reply = reply.dump();
  player.Save(*battle);
  return reply;
}

}  // namespace

std::vector<Command> BossCommands() {
  // Holdings::Changed lets the dispatcher answer a repeated request key from its stored body. Both
  // reports also ask for the shared keys, because they use up items and a win can grant goods.
  return {
      {"boss/get_bosses", GetBosses},
      {"boss/get_all_bosses", GetAllBosses},
      {"boss/get_boss", GetSeriesBoss},
      {"boss/get_unlock_boss", GetUnlockingBoss},
      {"boss/get_boss_and_deck", StartBattle, Holdings::Changed},
      {"boss/defeat", ReportBattle<BattleState::Won>, Holdings::Changed, kAllSharedKeys},
      {"boss/lost", ReportBattle<BattleState::Lost>, Holdings::Changed, kAllSharedKeys},
  };
}

}  // namespace urchin::server
