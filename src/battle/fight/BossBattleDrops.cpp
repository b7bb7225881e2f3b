#include "battle/fight/BattleEffects.h"
#include "battle/fight/BossBattle.h"
#include "battle/fight/SummonAtack.h"
#include "engine/core/Numbers.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/PrefabManager.h"
#include "framework/util/Converter.h"

namespace urchin {
namespace {

constexpr float kTrayTop = -400;  // What is let go no higher than this is put back.
constexpr float kHealReach = 170;
constexpr Vec2 kHealSparkleOffset{-50, -30};
constexpr double kSummonMultiplier = 100;

}  // namespace

void BossBattle::UseItem(BossBattleItem& item) {
  // Also during the intro and the boss's fall: what is let go takes effect and is reported.
  if (item.Kind() == HealKind::One || item.Kind() == HealKind::Three) SocialSound::Instance().PlaySe("heal");
  const std::optional<std::vector<BossBattleUni*>> targets = HealTargets(item.Kind(), item.DropPoint());
  if (!targets) return;
  for (BossBattleUni* uni : *targets) HealUni(*uni);
  useItem.push_back(std::to_string(item.id));
  item.Init();
}

std::optional<std::vector<BossBattleUni*>> BossBattle::HealTargets(HealKind kind, Vec2 dropPoint) const {
  // The whole party's item is spent wherever it is let go above the tray, even with nobody left to heal.
  if (kind == HealKind::All) return dropPoint.y > kTrayTop ? std::optional(LivingUnis()) : std::nullopt;
  const std::optional<size_t> target = UniAt(dropPoint);
  if (!target) return std::nullopt;
  if (kind == HealKind::One) return std::vector{unis[*target].get()};
  if (kind == HealKind::Three) {
    const size_t first = NextCompanion(*target, *target);
    return std::vector{unis[*target].get(), unis[first].get(), unis[NextCompanion(first, *target)].get()};
  }
  return std::nullopt;
}

std::optional<size_t> BossBattle::UniAt(Vec2 dropPoint) const {
  for (size_t slot = 0; slot < unis.size(); ++slot) {
    const Vec2 offset = dropPoint - unis[slot]->node().position;
    if (unis[slot]->IsLiving() && std::abs(offset.x) < kHealReach && std::abs(offset.y) < kHealReach) return slot;
  }
  return std::nullopt;
}

size_t BossBattle::NextCompanion(size_t after, size_t target) const {
  for (size_t step = 1; step < unis.size(); ++step) {
    const size_t slot = (after + step) % unis.size();
    if (slot != target && unis[slot]->IsLiving()) return slot;
  }
  return 0;  // With nobody left to share it, the helping goes to the first place.
}

void BossBattle::HealUni(BossBattleUni& uni) {
  if (uni.IsLiving()) uni.Heal(uni.hpMax);
  SpawnNumber(PrefabManager::HealEffect(), uni.node().position, uni.hpMax);
  SpawnFrontEffect(PrefabManager::HealParEffect(), uni.node().position + kHealSparkleOffset);
}

void BossBattle::UseSummon(BossBattleSummon& summon) {
  // The page shows one cut-in at a time, and a fallen boss is struck no more: the picture goes back to its slot.
  if (summonAtack || !boss->IsLiving() || summon.DropPoint().y <= kTrayTop) return;
  isSummonAtacking = true;
  summonAtack = SpawnFrontEffect(PrefabManager::GetSummonAtack(summon.attr));
  summonAtack->Get<SummonAtack>().Execute(summon, Callback(this, &BossBattle::ExecuteSummonAtack));
}

void BossBattle::ExecuteSummonAtack(BossBattleSummon& summon) {
  boss->ResetClock();
  std::exchange(summonAtack, nullptr)->Destroy();
  // A cut-in still playing when the outcome was settled strikes nothing over the result.
  if (!isDecided) SummonStrike(summon);
  isSummonAtacking = false;
  summon.Init();
}

void BossBattle::SummonStrike(const BossBattleSummon& summon) {
  const float half = static_cast<float>(atkAvg) * 0.5f;
  const int64_t damage =
      Converter::GetDamage(half + half * summon.atk / 100, static_cast<float>(boss->def), summon.attr, boss->attr);
  const auto dealt = Saturate<int64_t>(static_cast<double>(damage) * kSummonMultiplier);
  SpawnEffect(PrefabManager::SummonBurstEffect(), node(), boss->node().position);
  SpawnNumber(PrefabManager::DamageEffect(), boss->node().position, dealt).Get<Animation>().PlayClip("Summon");
  boss->Damage(dealt);
  node().Get<Animation>().Play();
  SocialSound::Instance().PlaySe("unihit");
}

}  // namespace urchin
