/*
 * Computes growth, checks level-ups and books gains in the shared field state. Gains go into
 * several maps together, so the totals and the amounts still to be sent stay in step.
 */
#include "home/state/GrowthInfo.h"

#include "engine/core/Numbers.h"

namespace urchin {
namespace {

/// The rank at which a need of 0 marks the last level.
constexpr int kEvolvedRank = 2;

int CountOf(const std::map<int, int>& counts, int id) {
  const auto entry = counts.find(id);
  return entry == counts.end() ? 0 : entry->second;
}

}  // namespace

int GrowthInfo::uniGrowth(int type) const {
  const auto& coefficients = type == 1   ? GrowthConfig::uniGrowCoefficient1
                             : type == 2 ? GrowthConfig::uniGrowCoefficient2
                                         : GrowthConfig::uniGrowCoefficient0;
  // At extract level 2, type 0 has coefficient 45, so a slice of 30,000 ms gives 1,350,000 units.
  // The product is formed in 64 bits before it is narrowed to int.
  return Saturate<int>(int64_t{coefficients.at(ex)} * diff);
}

int GrowthInfo::OwnedCount(int id) const { return CountOf(uniOwn, id); }

bool GrowthInfo::CanLevelUp(int id) const {
  return CanLevelUp(CountOf(uniRank, id), CountOf(uniLevel, id), CountOf(uniHarvest, id));
}

bool GrowthInfo::CanLevelUp(int rank, int level, int harvests) const {
  const std::string rankKey = std::to_string(rank);
  const std::string levelKey = std::to_string(level);
  // A species not yet harvested has level 0, and a rank or level missing from the table has no
  // next step.
  if (level < 1 || !harvest.Has(rankKey) || !harvest[rankKey].Has(levelKey)) return false;
  const int need = harvest[rankKey][levelKey].Int();
  // With a need of 0, rank 2 is refused however many harvests there are, while another rank passes
  // at once.
  return harvests >= need && (rank != kEvolvedRank || need >= 1);
}

void GrowthInfo::GainUni(int id, int count) {
  uniOwn[id] += count;
  uniAdd[id] += count;
  uniHarvest[id] += count;
  // The first gain also opens the species at rank 1 and level 1.
  if (uniLevel[id] == 0) uniLevel[id] = uniRank[id] = 1;
}

void GrowthInfo::GainMaterial(int id, int count) {
  materialOwn[id] += count;
  materialAdd[id] += count;
}

}  // namespace urchin
