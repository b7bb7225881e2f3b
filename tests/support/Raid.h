#pragma once

#include "home/field/Enemy.h"
#include "home/state/GrowthInfo.h"
#include "support/Driver.h"

namespace urchin::test {

/// Hurries the rolls for an enemy until one of that kind stands on the field, and sends the others away.
inline Enemy& LureEnemy(Driver& game, EnemyKind kind) {
  GrowthInfo& growth = GrowthInfo::Instance();
  game.WaitUntil([&] {
    if (!growth.enemies.empty() && growth.enemies.front()->Kind() == kind) return true;
    for (const Ref<Enemy>& other : std::exchange(growth.enemies, {})) other->node().Destroy();
    growth.enemyRest = 0;
    return false;
  });
  game.Wait(0.5f);
  return *growth.enemies.front();
}

inline void HitEnemy(Driver& game, int times) {
  Node& picture = GrowthInfo::Instance().enemies.front()->node().Child(1).Find("Image");
  for (int i = 0; i < times; ++i) game.TapAt(Driver::CentreOf(picture));
}

/// From the home screen, past the hint that comes with the first menu of a run.
inline void OpenHomeMenu(Driver& game, std::string_view button) {
  const bool hasHint = Driver::Shell().firstPage;
  game.Tap(button);
  if (hasHint) game.CloseDialog();
}

}  // namespace urchin::test
