#pragma once

#include <set>

#include "server/content/Content.h"
#include "server/storage/PlayerStore.h"

namespace urchin::server {

/// How far a player has come, at the moment it is made: the series collected, and the bosses these have lured out.
class Campaign {
 public:
  Campaign(const Content& _content, const PlayerStore& player);

  int SpeciesFound() const { return speciesFound; }
  int SeriesCompleted() const { return static_cast<int>(completeSerieses.size()); }
  int StoryBossesDefeated() const;

  /// A series' boss shows up once the series is complete; opening and event bosses are there from the start.
  bool HasAppeared(const Boss& boss) const;
  /// It has appeared, and the story boss of the series before it has fallen.
  bool IsOpen(const Boss& boss) const;
  bool IsDefeated(const Boss& boss) const { return defeated.contains(boss.id); }
  bool IsWaiting(const Boss& boss) const { return IsOpen(boss) && !IsDefeated(boss); }

 private:
  const Content& content;
  int speciesFound = 0;
  std::set<int> completeSerieses;
  std::set<int> defeated;
};

}  // namespace urchin::server
