/*
 * Answers how far a player is with quests and which rewards can be claimed, from a snapshot taken
 * in the constructor. Progress comes from the tallies and IsTaken from the claim days;
 * RewardsWaiting combines the two for each chain. Claims or deeds stored later do not show until a
 * new board is made.
 */
#include "server/rules/QuestBoard.h"

#include <algorithm>

#include "server/core/Calendar.h"
#include "server/rules/Campaign.h"

namespace urchin::server {

QuestBoard::QuestBoard(const Content& _content, const PlayerStore& player)
    : content(_content), today(DayOf(player.Now())), tallies(player.Tallies()), claimDays(player.Claims()) {
  const Campaign campaign(content, player);
  // These four totals are read from the player's present state and replace whatever the tallies
  // held. Their figures for today are left alone.
  tallies[Deed::Species].total = campaign.SpeciesFound();
  tallies[Deed::Series].total = campaign.SeriesCompleted();
  tallies[Deed::Bosses].total = campaign.StoryBossesDefeated();
  tallies[Deed::Extract].total = player.LoadProfile().extract;
}

int QuestBoard::Progress(QuestKind kind, const Quest& quest) const {
  const auto tally = tallies.find(quest.deed);
  if (tally == tallies.end()) return 0;
  return kind == QuestKind::Daily ? tally->second.today : tally->second.total;
}

bool QuestBoard::IsTaken(QuestKind kind, const Quest& quest) const {
  const auto claim = claimDays.find(quest.id);
  // A claim on a daily quest counts only on the day it was made; on other kinds it counts for
  // good.
  return claim != claimDays.end() && (kind != QuestKind::Daily || claim->second == today);
}

std::vector<const Quest*> QuestBoard::RewardsWaiting(QuestKind kind) const {
  std::vector<const Quest*> waiting;
  for (const QuestChain& chain : content.questChains) {
    if (chain.kind != kind) continue;
    const auto next = std::ranges::find_if(chain.steps, [&](const Quest& quest) { return !IsTaken(kind, quest); });
    // A chain offers at most one step, so a later step stays hidden until those before it are
    // taken. The pointers lead into content and live only as long as it does.
    if (next != chain.steps.end() && IsReached(kind, *next)) waiting.push_back(&*next);
  }
  return waiting;
}

}  // namespace urchin::server
