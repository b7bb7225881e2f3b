/*
 * Loads the battle page and runs the fight's frame loop. The reply fills the party, the summons
 * and the items first and the boss last, because the boss's load callback is what starts the
 * battle. From then on OnUpdate looks for a fallen side and steps the boss's countdown, and the
 * boss calls back ExecuteBossAtack when an attack lands. isEnd and isSummonAtacking halt that
 * loop, while isDecided marks an outcome that no longer changes.
 */
#include "battle/fight/BossBattle.h"

#include "battle/fight/BattleEffects.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "framework/scenes/PageManager.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/PrefabManager.h"
#include "framework/util/Converter.h"

namespace urchin {
namespace {

constexpr float kIntroSeconds = 2;

/// Fills each slot from its entry of the reply, which is a list of one record or of none.
template <class Slot, class OnUse>
void FillSlots(const std::vector<Ref<Slot>>& slots, const JsonValue& entries, const OnUse& onUse) {
  // Slots and entries are matched by place. An entry without a record still reaches its slot, as a
  // null value, so that the slot can show itself empty.
  for (int i = 0; const Ref<Slot>& slot : slots) {
    const JsonValue entry = entries[i++];
    slot->Init(entry.Count() > 0 ? entry[0] : JsonValue(), onUse);
  }
}

}  // namespace

URCHIN_COMPONENT(BossBattle);

void BossBattle::Bind(Binder<BossBattle>& bind) {
  bind.Field("unis", &BossBattle::unis)
      .Field("items", &BossBattle::items)
      .Field("summons", &BossBattle::summons)
      .Field("boss", &BossBattle::boss)
      .Field("bulletPrefab", &BossBattle::bulletPrefab)
      .Handler("OnMouseDownStage", &BossBattle::OnMouseDownStage)
      .Handler("OnMouseMoveStage", &BossBattle::OnMouseMoveStage);
}

void BossBattle::Init(const JsonValue& data, int num, Action _onReturn) {
  onReturn = std::move(_onReturn);
  bossId = data["boss_id"].Int();
  // The indicator stays until the boss's pictures are there too.
  SocialInfo::Instance().StartLoading();
  SocialInfo::Instance().Service("boss/get_boss_and_deck", {{"boss_id", bossId}, {"num", num}},
                                 Callback(this, &BossBattle::OnSuccess), Callback(this, &BossBattle::Leave));
}

void BossBattle::OnSuccess(const JsonValue& result) {
  SetParty(result["deck"]);
  FillSlots(summons, result["summon"], Callback(this, &BossBattle::UseSummon));
  FillSlots(items, result["item"], Callback(this, &BossBattle::UseItem));
  boss->Init(result["boss"], result["comments"], Callback(this, &BossBattle::End),
             Callback(this, &BossBattle::ExecuteBossAtack), Callback(this, &BossBattle::OnCompleteLoadBoss));
}

void BossBattle::SetParty(const JsonValue& deck) {
  FillSlots(unis, deck, Callback(this, &BossBattle::ExecuteUniAtack));
  const std::vector<BossBattleUni*> party = LivingUnis();
  // An empty party would make the mean below divide by 0, and the battle would be lost in its
  // first frame.
  if (party.empty()) throw JsonError("\"deck\" holds no sea urchin");
  double sum = 0;
  for (const BossBattleUni* uni : party) sum += static_cast<double>(uni->atk);
  // The mean is rounded down: attacks of 10, 11 and 11 give 32 / 3 = 10.67, so 10. It is taken
  // once, before the fight, so sea urchins that fall later do not lower it.
  atkAvg = Saturate<int64_t>(std::floor(static_cast<float>(sum) / static_cast<float>(party.size())));
}

void BossBattle::OnCompleteLoadBoss() {
  SocialInfo& shell = SocialInfo::Instance();
  shell.StopLoading();
  PageManager::Instance().ExecuteEndChangeScene();
  useItem.clear();
  SocialSound::Instance().Play("boss");
  // Reading the flag also clears it, so the intro plays for one battle. Until BattleStart isEnd is
  // still true, which keeps taps and the boss's countdown idle.
  if (!std::exchange(shell.firstBattle, false)) return BattleStart();
  SpawnFrontEffect(PrefabManager::BattleGod());
  CallAfter(kIntroSeconds, Callback(this, &BossBattle::BattleStart));
}

void BossBattle::BattleStart() {
  // A summon dropped during the intro may still be playing, or may have won already.
  isEnd = isDecided;
  isSummonAtacking = static_cast<bool>(summonAtack);
}

void BossBattle::OnUpdate() {
  if (!IsRunning()) return;
  // The boss is looked at first: if both sides are down in the same frame, the battle counts as
  // won. Setting isEnd here also keeps later frames from reporting a loss while the fall plays.
  if (!boss->IsLiving()) {
    isEnd = true;  // The victory is reported when the boss's fall has played.
  } else if (LivingUnis().empty()) {
    End(false);
  }
  boss->UpdateAtack();
}

void BossBattle::OnDestroy() {
  // A cut-in lies on the front canvas, which outlives the page.
  if (summonAtack) summonAtack->Destroy();
}

std::vector<BossBattleUni*> BossBattle::LivingUnis() const {
  std::vector<BossBattleUni*> living;
  for (const Ref<BossBattleUni>& uni : unis) {
    if (uni->IsLiving()) living.push_back(uni.get());
  }
  return living;
}

void BossBattle::ExecuteBossAtack(bool isEntire) {
  const std::vector<BossBattleUni*> living = LivingUnis();
  if (isEntire) {
    for (BossBattleUni* uni : living) AtackUni(*uni);
  } else if (!living.empty()) {
    // The target is drawn from the living alone, each by its place in that list and not by its
    // slot. The check above keeps an empty list from being drawn from.
    AtackUni(*living[Random::Shared().Index(living.size())]);
  }
}

void BossBattle::AtackUni(BossBattleUni& uni) {
  // The attacker's values come first in each pair: the boss's attack against the sea urchin's
  // defence, then the boss's attribute against the sea urchin's.
  const int64_t damage =
      Converter::GetDamage(static_cast<float>(boss->atk), static_cast<float>(uni.def), boss->attr, uni.attr);
  uni.Damage(damage);
  SpawnNumber(PrefabManager::UniDamageEffect(), uni.node().position, damage);
}

}  // namespace urchin
