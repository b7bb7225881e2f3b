/*
 * Answers questions about the loaded tables: which row stands behind a good, what a rank and level
 * amount to, and which rows a boss series or a line of gacha odds selects. FindThing is the base:
 * ThingOf turns its null into an exception, and Label relies on ThingOf. Nothing here changes the
 * content.
 */
#include "server/content/Content.h"

#include <cmath>

namespace urchin::server {

const Thing* Content::FindThing(const Good& good) const {
  switch (good.type) {
    // Coin and money are single things without a table, so 0 is their one valid id.
    case GoodType::Coin: return good.id == 0 ? &coin : nullptr;
    case GoodType::Money: return good.id == 0 ? &money : nullptr;
    case GoodType::Ticket: return tickets.Find(good.id);
    case GoodType::Item: return items.Find(good.id);
    case GoodType::Material: return materials.Find(good.id);
    case GoodType::Gods: return gods.Find(good.id);
    case GoodType::Summon: return summons.Find(good.id);
    case GoodType::Aura: return auras.Find(good.id);
  }
  return nullptr;
}

const Thing& Content::ThingOf(const Good& good) const {
  if (const Thing* thing = FindThing(good)) return *thing;
  throw std::out_of_range("the content has no " + std::string(NameIn(kGoodTypeNames, good.type)) + " " +
                          std::to_string(good.id));
}

std::string Content::Label(const Good& good) const {
  const std::string& name = ThingOf(good).name;
  if (good.type == GoodType::Coin) return std::to_string(good.count) + name;
  return good.count == 1 ? name : name + "×" + std::to_string(good.count);
}

Stats Content::StatsOf(const Species& kind, int rank, int level) const {
  // At factor 1 and 10 percent growth, level 3 gives 1.1 squared, 1.21, so a base of 100 becomes
  // 121. Rounding happens once, at the end.
  const double factor = RankOf(rank).factor * std::pow(1 + levelGrowthPercent / 100.0, level - 1);
  const auto grown = [factor](int64_t base) { return std::llround(static_cast<double>(base) * factor); };
  return {grown(kind.stats.hp), grown(kind.stats.atk), grown(kind.stats.def)};
}

int Content::HarvestsToLevelUp(int rank, int level) const {
  const Rank& row = RankOf(rank);
  // Level 1 reads entry 0. A level below 1 makes at() throw.
  return level < row.MaxLevel() ? row.harvests.at(static_cast<size_t>(level - 1)) : 0;
}

const Boss* Content::StoryBoss(int bossSeries) const {
  for (const Boss& boss : bosses) {
    if (boss.series == bossSeries && !boss.isEvent) return &boss;
  }
  return nullptr;
}

// Other types of good give an empty pool, which CheckGacha reports.
std::vector<int> Content::GachaPool(const GachaOdds& odds) const {
  std::vector<int> ids;
  const auto collect = [&](const auto& table) {
    for (const auto& row : table) {
      if (row.rare == odds.rare) ids.push_back(row.id);
    }
  };
  if (odds.type == GoodType::Summon) collect(summons);
  if (odds.type == GoodType::Aura) collect(auras);
  return ids;
}

}  // namespace urchin::server
