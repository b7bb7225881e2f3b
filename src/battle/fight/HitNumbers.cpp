/*
 * Spawns a damage number and plays the clip named after its side and lane, such as "Left0".
 */
#include "battle/fight/HitNumbers.h"

#include <fmt/format.h>

#include "battle/fight/BattleEffects.h"
#include "engine/animation/Animation.h"
#include "framework/ui/PrefabManager.h"

namespace urchin {
namespace {

constexpr int kLanes = 3;

}  // namespace

void HitNumbers::Show(int64_t damage, Vec2 position, Vec2 bossCentre) {
  const bool isLeft = position.x < bossCentre.x;
  // The count is read before it is raised, so one side runs through lanes 0, 1, 2 and 0 again. A
  // hit exactly at the centre counts as right.
  const int lane = shown.at(isLeft ? 0 : 1)++ % kLanes;
  Node& number = SpawnNumber(PrefabManager::DamageEffect(), position, damage);
  number.Get<Animation>().PlayClip(fmt::format("{}{}", isLeft ? "Left" : "Right", lane));
}

}  // namespace urchin
