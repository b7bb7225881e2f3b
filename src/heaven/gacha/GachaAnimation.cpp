/*
 * Plays a draw's show. ExecutePlay starts the node's clip, and the bound handlers then play
 * sounds, set triggers on the animator, call back to the owner and finally destroy the node.
 * SetCallback has to come before the clip reaches its Callback event.
 */
#include "heaven/gacha/GachaAnimation.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "framework/sound/SocialSound.h"

namespace urchin {

URCHIN_COMPONENT(GachaAnimation);

void GachaAnimation::Bind(Binder<GachaAnimation>& bind) {
  bind.Field("animator", &GachaAnimation::animator)
      .Handler("SetGasagoso", &GachaAnimation::SetGasagoso)
      .Handler("Exec", &GachaAnimation::Exec)
      .Handler("SetLight", &GachaAnimation::SetLight)
      .Handler("SetTrigger", &GachaAnimation::SetTrigger)
      .Handler("Callback", &GachaAnimation::Callback)
      .Handler("Dispose", &GachaAnimation::Dispose);
}

void GachaAnimation::ExecutePlay(bool _isSingle) {
  // Stored before the clip starts, because Exec reads it to choose between the triggers "D" and
  // "E".
  isSingle = _isSingle;
  node().Get<Animation>().Play();
}

void GachaAnimation::SetGasagoso() {
  SocialSound::Instance().PlaySe("gasagoso");
  SetTrigger("B");
}

void GachaAnimation::Exec() {
  SocialSound::Instance().PlaySe("throw");
  SetTrigger(isSingle ? "D" : "E");
}

void GachaAnimation::SetLight() { SocialSound::Instance().PlaySe("gacha2"); }

void GachaAnimation::SetTrigger(std::string_view _trigger) { animator->SetTrigger(_trigger); }

void GachaAnimation::Dispose() { node().Destroy(); }

}  // namespace urchin
