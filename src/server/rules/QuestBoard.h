#pragma once

#include <map>

#include "server/content/Content.h"
#include "server/storage/PlayerStore.h"

namespace urchin::server {

/// Where a player stands with every quest, at the moment it is made. Daily quests start over at midnight.
class QuestBoard {
 public:
  QuestBoard(const Content& _content, const PlayerStore& player);

  int Progress(QuestKind kind, const Quest& quest) const;
  bool IsReached(QuestKind kind, const Quest& quest) const { return Progress(kind, quest) >= quest.count; }
  bool IsTaken(QuestKind kind, const Quest& quest) const;

  /// The quests whose reward can be taken now: each chain's first untaken step, if it is reached.
  std::vector<const Quest*> RewardsWaiting(QuestKind kind) const;
  bool HasRewardWaiting(QuestKind kind) const { return !RewardsWaiting(kind).empty(); }

 private:
  const Content& content;
  int64_t today;
  std::map<Deed, Tally> tallies;
  std::map<int, int64_t> claimDays;
};

}  // namespace urchin::server
