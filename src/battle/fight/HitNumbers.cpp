#include "battle/fight/HitNumbers.h"

#include <cmath>

#include "battle/fight/BattleEffects.h"
#include "engine/animation/Animation.h"
#include "framework/ui/PrefabManager.h"

namespace urchin {

void HitNumbers::Show(int64_t damage, Vec2 position, Vec2 bossCentre) {
  const bool isLeft = position.x < bossCentre.x;
  Node& number = SpawnNumber(PrefabManager::DamageEffect(), position, damage);
  number.Get<Animation>().PlayClip(isLeft ? "Left" : "Right");

  std::vector<Ref<Node>>& side = isLeft ? left : right;
  std::erase_if(side, [](const Ref<Node>& earlier) { return !earlier; });
  for (const Ref<Node>& earlier : side) {
    if (std::abs(earlier->position.y - position.y) < number.size.y) earlier->Destroy();
  }
  side.emplace_back(number);
}

}  // namespace urchin
