/*
 * Decides whether a click counts, runs its handlers and then sets when the next one may count. A
 * flag shared by all buttons in SocialConfig blocks clicks during the handlers. Comparing the post
 * count before and after them shows whether they sent a request, in which case AwaitEnd watches
 * for its end.
 */
#include "framework/ui/QlButton.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/core/Error.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "framework/shell/SocialConfig.h"
#include "framework/shell/SocialInfo.h"
#include "framework/sound/SocialSound.h"

namespace urchin {

URCHIN_COMPONENT(QlButton);

void QlButton::Bind(Binder<QlButton>& bind) { bind.Inherit<Button>(); }

void QlButton::SetBrightness(float _brightness) {
  // An Image is a RawImage too, so the first of either might be the wrong one.
  RawImage* image = node().TryGet<Image>();
  (image ? *image : node().Get<RawImage>()).color = Color::Grey(_brightness);
}

void QlButton::OnPointerClick() {
  if (SocialConfig::Instance().isClicked || !interactable) return;
  const SocialInfo& road = SocialInfo::Instance();
  const Pointer& finger = Input::Instance().Finger();
  if (!road.HasEnded(awaited) || (spends && (finger.series == actedSeries || finger.time < takesFrom))) return;
  const uint64_t posted = road.PostCount();
  SocialConfig::Instance().isClicked = true;
  DelayEvent();
  actedSeries = finger.series;
  if (road.PostCount() != posted) {
    awaited = road.PostCount();
    // Keeps a spending button shut for as long as the request runs; AwaitEnd replaces this with a
    // real time.
    takesFrom = std::numeric_limits<int64_t>::max();
    StartRoutine(AwaitEnd());
  } else {
    takesFrom = finger.time + kDoubleClickTime;
  }
  SocialSound::Instance().PlaySe("button");
}

Routine QlButton::AwaitEnd() {
  while (!SocialInfo::Instance().HasEnded(awaited)) co_await NextFrame();
  // Counted from the end of the request, not from the click, so a slow answer does not use up the
  // pause.
  takesFrom = Engine::Instance().Elapsed() + kDoubleClickTime;
}

void QlButton::DelayEvent() {
  Guarded("a click handler", [this] { onClick.Invoke(); });
  SocialConfig::Instance().isClicked = false;
}

}  // namespace urchin
