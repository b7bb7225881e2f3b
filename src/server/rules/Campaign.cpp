/*
 * Works out a player's progress once, in the constructor, and answers questions about bosses from
 * that snapshot.
 */
#include "server/rules/Campaign.h"

#include <algorithm>

namespace urchin::server {

Campaign::Campaign(const Content& _content, const PlayerStore& player)
    : content(_content), defeated(player.DefeatedBosses()) {
  std::map<int, int> foundBySeries;
  for (const OwnedUni& uni : player.Unis()) {
    const int series = content.species.At(uni.species).series;
    // Equality is met once per series, as its count reaches kSpeciesPerSeries.
    if (++foundBySeries[series] == kSpeciesPerSeries) completeSerieses.insert(series);
    ++speciesFound;
  }
}

int Campaign::StoryBossesDefeated() const {
  // At throws if a defeated boss is not in the content.
  return static_cast<int>(std::ranges::count_if(defeated, [this](int id) { return !content.bosses.At(id).isEvent; }));
}

bool Campaign::HasAppeared(const Boss& boss) const {
  return boss.isEvent || !content.serieses.Find(boss.series) || completeSerieses.contains(boss.series);
}

bool Campaign::IsOpen(const Boss& boss) const {
  // With no story boss in the preceding series, having appeared is enough.
  const Boss* previous = content.StoryBoss(boss.series - 1);
  return HasAppeared(boss) && (!previous || IsDefeated(*previous));
}

}  // namespace urchin::server
