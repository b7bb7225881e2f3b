/*
 * Runs one party member through a battle. Init turns the record into stats and looks, taps count
 * down to a shot that goes out through the delegate, and Damage and Heal move the hp. Falling
 * takes two steps: Dead runs a moment after the hp are gone, and the CompleteDead handler then
 * hides the node.
 */
#include "battle/fight/BossBattleUni.h"

#include "battle/fight/BattleEffects.h"
#include "engine/scene/Binder.h"
#include "framework/ui/PrefabManager.h"
#include "framework/util/Converter.h"
#include "framework/util/Util.h"

namespace urchin {
namespace {

constexpr float kSecondsToFall = 0.5f;
constexpr Vec2 kGhostOffset{0, 120};
constexpr Vec2 kOutOfSight{10000, 0};

}  // namespace

URCHIN_COMPONENT(BossBattleUni);

void BossBattleUni::Bind(Binder<BossBattleUni>& bind) {
  bind.Inherit<BattleActor>()
      .Field("shell", &BossBattleUni::shell)
      .Field("mainAnimation", &BossBattleUni::mainAnimation)
      .Handler("CompleteDead", &BossBattleUni::CompleteDead);
}

void BossBattleUni::Init(const JsonValue& _uniData, Delegate<BossBattleUni&> _executeUniAtack) {
  uniData = _uniData;
  executeUniAtack = std::move(_executeUniAtack);
  dead = uniData.IsNull();
  hp = 0;
  node().SetActive(!dead);
  if (dead) return;

  const UniStatus status = Converter::GetUniStatus(uniData);
  hp = hpMax = status.hp;
  atk = status.atk;
  def = status.def;
  type = uniData["type"].Int();
  rank = uniData["rank"].Int();
  attr = uniData["attribute"].Int();
  // With a rapid of 3, two taps only lower rest to 1 and the third shoots and sets it back to 3.
  rest = rapid = uniData["rapid"].Int();
  ShowLooks();
}

void BossBattleUni::ShowLooks() {
  nameText->SetText(uniData["name"].Text());
  image->Load(Util::GetUniImage(uniData["filename"].Text(), rank));
  hpFrame->texture = PrefabManager::GetUniAttributeHp(attr);
  shell->texture = PrefabManager::GetUniShellTexture(type);
  shell->node().SetActive(rank == 1);
  if (const JsonValue equipment = uniData["equipment"]; equipment.Count() > 0) {
    // Only the first piece of equipment gives an aura. Bullet::Init reads the picture from this
    // node, so it has to exist although it is parked far off the screen.
    auraPrefab = SpawnEffect(PrefabManager::BossBattleAura(), node(), kOutOfSight);
    auraPrefab->Get<ImageLoader>().Load(equipment[0]["filename"].Text());
  }
}

void BossBattleUni::CountTap() {
  if (dead || --rest > 0) return;
  ExecuteAtack();
  rest = rapid;
}

void BossBattleUni::ExecuteAtack() {
  animator->SetTrigger("Atk");
  executeUniAtack(*this);
}

void BossBattleUni::Damage(int64_t damage) {
  mainAnimation->Play();
  SetHp(hp - damage);
  // Each further hit in this half second schedules another Dead; the check at its start lets only
  // the first one act, and none if a heal has come in between.
  if (!IsLiving()) CallAfter(kSecondsToFall, Callback(this, &BossBattleUni::Dead));
}

// Capped by what is missing: at 90 of 100 hp, a heal of 30 adds 10.
void BossBattleUni::Heal(int64_t amount) { SetHp(hp + std::min(amount, hpMax - hp)); }

void BossBattleUni::Dead() {
  if (IsLiving() || dead) return;
  SpawnFrontEffect(PrefabManager::BattleUniDead(), node().position + kGhostOffset);
  dead = true;
  animator->SetTrigger("Dead");
}

void BossBattleUni::CompleteDead() { node().SetActive(false); }

}  // namespace urchin
