/*
 * Plays the boss's fall: ExecuteDead keeps the callback and starts the animation, whose events
 * reach DeadSe for the sound and OnCompleteDead, which runs the callback once.
 */
#include "battle/fight/BossBattleBossMain.h"

#include "engine/scene/Binder.h"
#include "framework/sound/SocialSound.h"

namespace urchin {

URCHIN_COMPONENT(BossBattleBossMain);

void BossBattleBossMain::Bind(Binder<BossBattleBossMain>& bind) {
  bind.Handler("DeadSe", &BossBattleBossMain::DeadSe).Handler("OnCompleteDead", &BossBattleBossMain::OnCompleteDead);
}

void BossBattleBossMain::OnCreate() { anim = node().Get<Animation>(); }

void BossBattleBossMain::ExecuteDead(Action _onCompleteDead) {
  onCompleteDead = std::move(_onCompleteDead);
  anim->Play();
  // The picture's own animation must not run on during the fall.
  node().Find<Animation>("Image").Stop();
}

void BossBattleBossMain::DeadSe() { SocialSound::Instance().PlaySe("bossdead"); }

}  // namespace urchin
