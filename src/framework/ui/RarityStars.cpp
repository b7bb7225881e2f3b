/*
 * Lays out rarity stars by instantiating one prefab per point under the row at a fixed step, the
 * short overload filling in the icon and spacing.
 */
#include "framework/ui/RarityStars.h"

#include "framework/ui/PrefabManager.h"

namespace urchin {
namespace {

constexpr float kCellStarStep = 22;

}  // namespace

void RarityStars::Place(Node& row, int rare) { Place(row, rare, PrefabManager::RareStarIcon(), kCellStarStep); }

void RarityStars::Place(Node& row, int rare, const Prefab& star, float step) {
  for (int i = 0; i < rare; ++i) Instantiate(star, row).position = {step * static_cast<float>(i), 0};
}

}  // namespace urchin
