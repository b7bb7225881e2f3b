/*
 * Fades a card in over the page and, at its back button, out again before destroying it. The
 * derived card must set onReturn, which runs while the card is still visible.
 */
#include "framework/ui/FadingCard.h"

#include "engine/scene/Binder.h"
#include "framework/scenes/PageManager.h"

namespace urchin {

void FadingCard::Bind(Binder<FadingCard>& bind) {
  bind.Handler("OnClickReturnButton", &FadingCard::OnClickReturnButton);
}

void FadingCard::FadeIn() { PageManager::Instance().FadeIn(node(), kFadeFrames); }

void FadingCard::OnClickReturnButton() {
  onReturn();
  PageManager::Instance().FadeOut(node(), kFadeFrames, Callback(this, &FadingCard::OnCompleteReturn));
}

void FadingCard::OnCompleteReturn() { node().Destroy(); }

}  // namespace urchin
