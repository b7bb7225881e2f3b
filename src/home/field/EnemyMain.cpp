#include "home/field/EnemyMain.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "framework/sound/SocialSound.h"
#include "home/field/EnemyImage.h"

namespace urchin {

URCHIN_COMPONENT(EnemyMain);

void EnemyMain::Bind(Binder<EnemyMain>& bind) {
  bind.Optional("image", &EnemyMain::image)
      .Handler("AtackFrame", &EnemyMain::AtackFrame)
      .Handler("ExecuteAtack", &EnemyMain::ExecuteAtack)
      .Handler("ExecuteDefeat", &EnemyMain::ExecuteDefeat)
      .Handler("OnCompleteDefeat", &EnemyMain::OnCompleteDefeat)
      .Handler("OnComplete", &EnemyMain::OnComplete);
}

void EnemyMain::OnCreate() {
  animator = node().Get<Animator>();
  if (image) image->atackFrame = Callback(this, &EnemyMain::AtackFrame);
}

void EnemyMain::Atack(Action _executeAtack) {
  executeAtack = std::move(_executeAtack);
  Interrupt("Atack");
}

void EnemyMain::Damage() { Interrupt("Damage"); }

void EnemyMain::Defeat(Action _onCompleteDefeat) {
  if (isDefeated) return;
  onCompleteDefeat = std::move(_onCompleteDefeat);
  Interrupt("Defeat");
}

void EnemyMain::Interrupt(std::string_view trigger) {
  animator->SetTrigger(trigger);
  if (image) image->Stop();
}

void EnemyMain::ExecuteDefeat() {
  isDefeated = true;
  SocialSound::Instance().PlaySe("defeat");
}

void EnemyMain::OnComplete() {
  animator->SetTrigger("Idle");
  if (image) image->Play();
}

}  // namespace urchin
