/*
 * Plays each fade on a new child node and keeps a reference to it, since the cover must stay after
 * its animation until a fade-in replaces it.
 */
#include "framework/scenes/PageFilter.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Binder.h"
#include "framework/scenes/PageFade.h"

namespace urchin {

URCHIN_COMPONENT(PageFilter);

void PageFilter::Bind(Binder<PageFilter>& bind) {
  bind.Field("fadeOutPrefab", &PageFilter::fadeOutPrefab).Field("fadeInPrefab", &PageFilter::fadeInPrefab);
}

void PageFilter::StartFadeOut(Action _onComplete) { fadeOut = Play(fadeOutPrefab, std::move(_onComplete)); }

void PageFilter::StartFadeIn(Action _onComplete) {
  // Kept in a field, so that OnComplete can destroy the finished fade before it tells the caller.
  onComplete = std::move(_onComplete);
  if (fadeOut) fadeOut->Destroy();
  fadeIn = Play(fadeInPrefab, Callback(this, &PageFilter::OnComplete));
}

Node& PageFilter::Play(const Prefab& prefab, Action onEnd) {
  Node& fade = Instantiate(prefab, node());
  // Set before the animation starts, so that its end event finds the callback.
  fade.Get<PageFade>().Init(std::move(onEnd));
  fade.Get<Animation>().Play();
  return fade;
}

void PageFilter::OnComplete() {
  if (fadeIn) fadeIn->Destroy();
  CallOnce(onComplete);
}

}  // namespace urchin
