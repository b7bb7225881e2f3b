#include "home/field/EnemyStage.h"

#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "framework/shell/SocialInfo.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/Alert.h"
#include "framework/ui/PrefabManager.h"
#include "home/field/Enemy.h"
#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

bool IsTruce(const GrowthInfo& growth) {
  return SocialInfo::Instance().existInterstitial || growth.isMaturi || !growth.isGrowth || growth.kamiRestTime > 0 ||
         growth.exValidityCount > GrowthConfig::exValidityMax;
}

}  // namespace

URCHIN_COMPONENT(EnemyStage);

void EnemyStage::OnCreate() { GrowthInfo::Instance().enemies.clear(); }

void EnemyStage::UpdateStage() {
  const GrowthInfo& growth = GrowthInfo::Instance();
  if (IsTruce(growth)) return;
  for (const Ref<Enemy>& enemy : growth.enemies) enemy->UpdateEnemy();
  if (growth.enemies.empty()) UpdateMaking();
}

void EnemyStage::UpdateMaking() {
  GrowthInfo& growth = GrowthInfo::Instance();
  growth.enemyRest -= growth.diff;
  if (growth.enemyRest >= 0) return;
  growth.enemyRest = GrowthConfig::enemyCreateTime;
  if (Random::Shared().Range(0, GrowthConfig::probMax + 1) < GrowthConfig::enemyProb) MakeEnemy();
}

void EnemyStage::MakeEnemy() {
  Enemy& enemy = Instantiate<Enemy>(PrefabManager::Enemy(), node());
  enemy.Init(Callback(this, &EnemyStage::OnCompleteDefeatEnemy));
  GrowthInfo::Instance().enemies.emplace_back(enemy);
  SocialSound::Instance().Play("enemy");
  SocialSound::Instance().PlaySe("showenemy");
}

void EnemyStage::OnCompleteDefeatEnemy(EnemyKind kind) {
  SocialSound::Instance().Play("main");
  if (static_cast<int>(kind) >= kGodHoldingKinds) return;
  SocialInfo::Instance().StartLoading();
  GrowthInfo::Instance().ExecuteGetGods(Callback(this, &EnemyStage::OnSuccessGetGods), /*otohime=*/false);
}

void EnemyStage::OnSuccessGetGods(const JsonValue& _result) {
  SocialInfo::Instance().StopLoading();
  if (_result["is_got"].Text() == "1") Alert::ShowGetGods(_result["gods"]);
}

}  // namespace urchin
