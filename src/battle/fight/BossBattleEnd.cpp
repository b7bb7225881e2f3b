/*
 * Takes the result panel through three steps, each started by the end or the delay of the one
 * before: the fade-in, the win or loss animation, and the button that leads back.
 */
#include "battle/fight/BossBattleEnd.h"

#include "engine/scene/Binder.h"
#include "framework/ui/PrefabManager.h"
#include "framework/ui/Tweener.h"

namespace urchin {
namespace {

constexpr int kFadeInFrames = 30;
constexpr float kSecondsToButton = 0.7f;

}  // namespace

URCHIN_COMPONENT(BossBattleEnd);

void BossBattleEnd::Bind(Binder<BossBattleEnd>& bind) {
  bind.Field("button", &BossBattleEnd::button).Handler("OnClickReturnButton", &BossBattleEnd::OnClickReturnButton);
}

void BossBattleEnd::Init(bool _isWon, Action _onReturn) {
  isWon = _isWon;
  onReturn = std::move(_onReturn);
  // Hidden until the last step, so the panel cannot be left before its animation has begun.
  button->SetActive(false);
  Tweener::Instance().Execute(node(), kFadeInFrames, "easeInSine", {.alpha = 1},
                              Callback(this, &BossBattleEnd::OnCompleteTween));
}

void BossBattleEnd::OnCompleteTween() {
  anim = Instantiate(isWon ? PrefabManager::BattleWinAnimation() : PrefabManager::BattleLoseAnimation(), node());
  // The new node takes over the button's place among its siblings and so is drawn before it.
  anim->SetSiblingIndex(button->SiblingIndex());  // Behind the button and the bonus.
  CallAfter(kSecondsToButton, Callback(this, &BossBattleEnd::ButtonActive));
}

}  // namespace urchin
