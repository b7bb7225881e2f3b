/*
 * Drives one enemy through waiting, attacking and defeat, while EnemyMain plays the matching
 * animations. UpdateEnemy counts atackRest down, and AtackFrame starts an attack once it has run
 * out. After a wind-up, Atack has the animation played, and ExecuteAtack picks the victims. Taps
 * lower hpRest, and the next UpdateEnemy turns an empty one into the defeat, which ends by
 * removing the enemy and reporting its kind.
 */
#include "home/field/Enemy.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "framework/scenes/PageManager.h"
#include "framework/shell/SocialInfo.h"
#include "framework/ui/Meter.h"
#include "framework/ui/PrefabManager.h"
#include "framework/util/Util.h"
#include "home/field/EnemyMain.h"
#include "home/field/TapBlow.h"
#include "home/field/Uni.h"
#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

constexpr float kWindUpSeconds = 0.3f;
constexpr float kFlashReach = 0.35f;  // Of the picture's size.

}  // namespace

URCHIN_COMPONENT(Enemy);

void Enemy::Init(Delegate<EnemyKind> _onCompleteDefeatEnemy) {
  onCompleteDefeatEnemy = std::move(_onCompleteDefeatEnemy);
  // One number selects the prefab, the hit points and the count of victims, so the tables of
  // GrowthConfig have to share one order.
  type = Random::Shared().Range(0, GrowthConfig::enemyHp.size());
  main = Instantiate<EnemyMain>(PrefabManager::GetEnemyPrefab(type), node());
  main->atackFrame = Callback(this, &Enemy::AtackFrame);
  hp = main->node().Find("Hp");
  atackRest = GrowthConfig::enemyAtackTime;
  hpRest = GrowthConfig::enemyHp[type];
  Util::AddEventListener(main->node().Find("Image"), PointerEvent::Down, Callback(this, &Enemy::OnMouseDownEnemy));
}

void Enemy::UpdateEnemy() {
  const GrowthInfo& growth = GrowthInfo::Instance();
  if (hpRest <= 0) {
    ExecuteDefeat();
  } else if (!isAtacking && growth.isInitialized) {
    atackRest = Saturate<int>(int64_t{atackRest} - growth.diff);
  }
  SocialInfo::Instance().SetDemoText(fmt::format("at:{}, df:{}", isAtacking, isDefeated));
}

void Enemy::AtackFrame() {
  // An attack is due below zero, not at zero: a rest of 10 with slices of 4 runs 6, 2, -2 and is
  // then due.
  if (atackRest >= 0 || isAtacking || isDefeated) return;
  isAtacking = true;
  atackRest = GrowthConfig::enemyAtackTime;
  CallAfter(kWindUpSeconds, Callback(this, &Enemy::Atack));
}

void Enemy::Atack() {
  // The last tap can land just before the wind-up begins, so the defeat may have come in between.
  if (!isDefeated) main->Atack(Callback(this, &Enemy::ExecuteAtack));
}

void Enemy::ExecuteAtack() {
  isAtacking = false;
  std::vector<Ref<Uni>> victims = GrowthInfo::Instance().unis;
  // Works on a copy, so the field's own list stays whole. Urchins that are harvested or already
  // fading are not hit twice.
  std::erase_if(victims, [](const Ref<Uni>& uni) { return uni->isHarvested; });
  victims = Util::Shuffle(std::move(victims));
  // The smaller number wins, as a plain resize could add empty entries. With 3 urchins left and 4
  // to destroy, 3 go.
  victims.resize(std::min<size_t>(victims.size(), GrowthConfig::enemyDestroyNum[type]));
  for (const Ref<Uni>& victim : victims) DestroyUni(*victim);
}

void Enemy::DestroyUni(Uni& victim) {
  // Marked before the fade starts, so that another attack during the fade passes over it.
  victim.isHarvested = true;
  // The end of the fade belongs to the victim, so that its cell is freed even if the enemy falls first.
  PageManager::Instance().FadeOut(victim.node(), kFadeFrames, Callback(&victim, &Uni::LeaveField));
}

void Enemy::OnMouseDownEnemy() {
  if (isAtacking || isDefeated) return;
  TapBlow::Play(main->node().Find("Image").size * kFlashReach);
  --hpRest;
  // Both sides are cast because integer division would give 0 after the first tap; 3 of 4 taps
  // left show as 0.75.
  hp->Find<Meter>("Meter").Set(static_cast<float>(hpRest) / static_cast<float>(GrowthConfig::enemyHp[type]));
  main->Damage();
}

void Enemy::ExecuteDefeat() {
  isDefeated = true;
  main->Defeat(Callback(this, &Enemy::OnCompleteDefeat));
}

void Enemy::OnCompleteDefeat() {
  // Taken off the list before the node is destroyed, so that the field does not keep an enemy that
  // is gone.
  std::erase(GrowthInfo::Instance().enemies, this);
  node().Destroy();
  onCompleteDefeatEnemy(Kind());
}

}  // namespace urchin
