/*
 * Loads the boss, counts down to its attacks and takes its damage. Its two pictures load one after
 * the other, and the page is told once both are there. UpdateAtack only starts the attack's
 * animation: events of that animation call ExecuteAtack for the hit and ReturnIdleFromAtk to let
 * the countdown go on.
 */
#include "battle/fight/BossBattleBoss.h"

#include "battle/fight/BattleEffects.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "framework/shell/SocialInfo.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/PrefabManager.h"

namespace urchin {
namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr int kCertain = 10000;

}  // namespace

URCHIN_COMPONENT(BossBattleBoss);

void BossBattleBoss::Bind(Binder<BossBattleBoss>& bind) {
  bind.Inherit<BattleActor>()
      .Field("main", &BossBattleBoss::main)
      .Field("comment", &BossBattleBoss::comment)
      .Field("commentText", &BossBattleBoss::commentText)
      .Field("image2", &BossBattleBoss::image2)
      .Field("whiteoutPrefab", &BossBattleBoss::whiteoutPrefab)
      .Handler("SetAtkAnimation", &BossBattleBoss::SetAtkAnimation)
      .Handler("ExecuteAtack", &BossBattleBoss::ExecuteAtack)
      .Handler("ReturnIdleFromAtk", &BossBattleBoss::ReturnIdleFromAtk);
}

void BossBattleBoss::Init(const JsonValue& _bossData, const JsonValue& comments, Delegate<bool> _onEnd,
                          Delegate<bool> _executeAtack, Action _onCompleteLoad) {
  bossData = _bossData;
  onEnd = std::move(_onEnd);
  executeAtack = std::move(_executeAtack);
  onCompleteLoad = std::move(_onCompleteLoad);

  hp = hpMax = bossData["hp"].Long();
  atk = bossData["atk"].Long();
  def = bossData["def"].Long();
  // The reply gives seconds and the countdown runs in milliseconds: 3 becomes 3000. The constant
  // makes the product 64 bits wide, so it is brought into int's range only after the
  // multiplication.
  rest = rapid = Saturate<int>(bossData["rapid"].Int() * kMillisecondsPerSecond);
  prob = bossData["entire_prob"].Int();
  attr = bossData["attribute"].Int();
  commentList = CommentList(comments);

  nameText->SetText(bossData["name"].Text());
  hpFrame->texture = PrefabManager::GetBossAttributeHp(attr);
  image->Load(bossData["filename"].Text(), Callback(this, &BossBattleBoss::OnCompleteLoadImage));
}

void BossBattleBoss::OnCompleteLoadImage(RawImage&) {
  image2->Load(image->FileName(), Callback(this, &BossBattleBoss::OnCompleteLoadImage2));
}

void BossBattleBoss::OnCompleteLoadImage2(RawImage&) {
  ResetClock();
  onCompleteLoad();
}

void BossBattleBoss::ResetClock() { preDate = SocialInfo::Instance().GetDateTime(); }

void BossBattleBoss::UpdateAtack() {
  // Each step drops its fraction of a millisecond.
  const int64_t elapsed = SocialInfo::Instance().GetDateTime().MillisecondsSince(preDate);
  // The clock is reset before the check of atacking, so time spent in an attack's animation is
  // dropped and not taken off the next countdown.
  ResetClock();
  if (atacking) return;
  rest = Saturate<int>(rest - elapsed);
  if (rest > 0) return;

  atacking = true;
  SetComment();
  animator->SetTrigger("Atk");
  // The countdown starts afresh, and what it overshot is not carried over: with 10 ms left and 16
  // ms elapsed, the next one still has the full rapid.
  rest = rapid;
  SocialSound::Instance().PlaySe("bossatack");
}

void BossBattleBoss::SetComment() {
  commentText->SetText(commentList.Pick());
  if (!commentText->GetText().empty()) comment->Play();
}

void BossBattleBoss::SetAtkAnimation() {
  SpawnFrontEffect(PrefabManager::BattleBossAtk()).Find<ImageLoader>("Image").Load(image->FileName());
}

// With prob at 2500 the rolls 0 to 2499 hit the whole party, about one attack in four. At 0 none
// does.
void BossBattleBoss::ExecuteAtack() { executeAtack(Random::Shared().Range(0, kCertain) < prob); }

void BossBattleBoss::ReturnIdleFromAtk() {
  ReturnIdle();
  atacking = false;
}

void BossBattleBoss::Damage(int64_t damage) {
  // Shots may still land after the one that felled the boss. Leaving here keeps Fall from running
  // twice.
  if (!IsLiving()) return;
  // A boss in mid-attack does not flinch, so the attack's animation can go on to the events that
  // deal the hit and clear atacking.
  if (!atacking) animator->SetTrigger("Damage");
  SetHp(hp - damage);
  if (!IsLiving()) Fall();
}

void BossBattleBoss::Fall() {
  Instantiate(PrefabManager::BossDeadText(), *node().Parent());
  main->ExecuteDead(Callback(this, [this] { onEnd(true); }));
  SpawnFrontEffect(whiteoutPrefab);
}

}  // namespace urchin
