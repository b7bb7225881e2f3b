// The login roulette, the present box and the quests.

#include <algorithm>
#include <nlohmann/json.hpp>

#include "server/commands/Records.h"
#include "server/core/Calendar.h"
#include "server/rules/QuestBoard.h"
#include "server/rules/Rewards.h"

namespace urchin::server {
namespace {

// The third spin of a day is refused, as the count is then 2 and no longer below this.
constexpr int kSpinsPerDay = 2;

Json TakeRoulettePrize(Request& request) {
  const Content& content = request.content;
  PlayerStore& player = request.Player();
  // A zero-based index into the roulette, in the order AddRoulette lists the prizes; with eight
  // prizes the bounds are 0 and 7.
  const int slot = request.args.Int("num", 0, static_cast<int>(content.roulette.size()) - 1);
  if (player.DoneToday(Deed::Roulette) >= kSpinsPerDay) {
    throw Refusal("今日のルーレットはおしまいだ。\n欲ばるでない、また明日こい。");
  }
  // This is the count that the check above reads on the next spin. The prize then goes out as a
  // present with the roulette's note and is not granted here.
  player.Record(Deed::Roulette);
  SendPresent(content, player, {content.roulette[static_cast<size_t>(slot)], content.rouletteNote});
  return Json::object();
}

// ThingOf throws for a good that the content no longer has, so one such present fails the whole
// list. FindDroppedIds looks for ids of that kind.
Json GetPresents(Request& request) {
  Json presents = Json::array();
  for (const Present& present : request.Player().Presents()) {
    const Thing& thing = request.content.ThingOf(present.good);
    presents.push_back({{"present_id", present.id},
                        {"name", thing.name},
                        {"val", present.good.count},
                        {"description", present.note},
                        {"limit", FormatTime(present.expiresAt)},
                        {"filename", thing.filename}});
  }
  return {{"presents", std::move(presents)}};
}

// Both ways of taking a present come through here, so the deed is recorded once per present:
// taking five at once counts as five.
void Unwrap(Request& request, const Present& present) {
  request.Player().RemovePresent(present.id);
  request.Player().Record(Deed::Present);
  Grant(request.content, request.Player(), present.good);
}

Json TakePresent(Request& request) {
  // The iterator below points into this local copy, so the present can still be read after Unwrap
  // has removed it from the store.
  const std::vector<Present> presents = request.Player().Presents();
  const auto present = std::ranges::find(presents, request.args.Int("id"), &Present::id);
  if (present == presents.end()) throw Refusal("そのプレゼントはもうないぞ。\n期限切れなら、神がおいしくいただいた。");
  Unwrap(request, *present);
  return Json::object();
}

// An empty box is no error here, unlike an unknown id in TakePresent: the loop does nothing and
// the reply is the same.
Json TakeAllPresents(Request& request) {
  for (const Present& present : request.Player().Presents()) Unwrap(request, present);
  return Json::object();
}

// The kind comes as an argument because it belongs to the chain, while the board is asked about a
// kind and a quest together.
Json QuestRecord(const Content& content, const QuestBoard& board, QuestKind kind, const Quest& quest) {
  const Thing& reward = content.ThingOf(quest.reward);
  return {{"quest_id", quest.id},
          {"name", quest.name},
          {"reward_name", reward.name},
          {"reward_val", quest.reward.count},
          {"filename", reward.filename},
          {"val", board.Progress(kind, quest)},
          {"reach_count", quest.count},
          {"is_reached", board.IsReached(kind, quest)},
          {"is_got", board.IsTaken(kind, quest)}};
}

// The kind is a template parameter so that each instance has the plain handler signature and fits
// into the command table.
template <QuestKind kKind>
Json GetQuests(Request& request) {
  const QuestBoard board(request.content, request.Player());
  // Starting from an array keeps "quests" an empty list, not null, when no chain is of this kind.
  Json chains = Json::array();
  for (const QuestChain& chain : request.content.questChains) {
    if (chain.kind != kKind) continue;
    Json steps = Json::array();
    for (const Quest& quest : chain.steps) steps.push_back(QuestRecord(request.content, board, kKind, quest));
    chains.push_back({{"list", std::move(steps)}});
  }
  return {{"quests", std::move(chains)}};
}

template <QuestKind kKind>
Json TakeQuestReward(Request& request) {
  PlayerStore& player = request.Player();
  // Looking among the waiting rewards of this kind alone means that a daily quest's id sent to the
  // beginner command is refused.
  const std::vector<const Quest*> waiting = QuestBoard(request.content, player).RewardsWaiting(kKind);
  // The list holds pointers, and the projection follows them by itself.
  const auto quest = std::ranges::find(waiting, request.args.Int("quest_id"), &Quest::id);
  if (quest == waiting.end()) throw Refusal("そのほうびは渡せんな。\n働かざる下民、もらうべからず。");
  // The claim is stored under the quest's id alone, so ids must be unique across all chains, not
  // just within one; CheckQuests looks for repeats.
  player.AddClaim((*quest)->id);
  Grant(request.content, player, (*quest)->reward);
  return Json::object();
}

/// Its reply is the shared keys and nothing else: a way to refresh the quest marks.
Json TestQuests(Request&) { return Json::object(); }

}  // namespace

// In this table the handlers that give something out are marked Changed and those that only list
// are Untouched. A new command that grants or sends a good belongs with the first group.
std::vector<Command> RewardCommands() {
  return {
      {"user/add_login_bonus", TakeRoulettePrize, Holdings::Changed, kAllSharedKeys},
      {"present/gets", GetPresents, Holdings::Untouched, kBadgesOnly},
      {"present/add", TakePresent, Holdings::Changed, kAllSharedKeys},
      {"present/adds", TakeAllPresents, Holdings::Changed, kAllSharedKeys},
      {"quest/get_begginer", GetQuests<QuestKind::Beginner>, Holdings::Untouched, kBadgesOnly},
      {"quest/get_daily", GetQuests<QuestKind::Daily>, Holdings::Untouched, kBadgesOnly},
      {"quest/get_total", GetQuests<QuestKind::Total>, Holdings::Untouched, kBadgesOnly},
      {"quest/add_begginer", TakeQuestReward<QuestKind::Beginner>, Holdings::Changed, kAllSharedKeys},
      {"quest/add_daily", TakeQuestReward<QuestKind::Daily>, Holdings::Changed, kAllSharedKeys},
      {"quest/add_total", TakeQuestReward<QuestKind::Total>, Holdings::Changed, kAllSharedKeys},
      {"quest/test", TestQuests, Holdings::Untouched, kAllSharedKeys},
  };
}

}  // namespace urchin::server
