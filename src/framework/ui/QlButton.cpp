#include "framework/ui/QlButton.h"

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
  const uint64_t series = Input::Instance().Finger().series;
  if (awaited != 0 && (series == awaitedSeries || !road.HasEnded(awaited))) return;
  const uint64_t posted = road.PostCount();
  SocialConfig::Instance().isClicked = true;
  DelayEvent();
  if (road.PostCount() != posted) {
    awaited = road.PostCount();
    awaitedSeries = series;
  }
  SocialSound::Instance().PlaySe("button");
}

void QlButton::DelayEvent() {
  Guarded("a click handler", [this] { onClick.Invoke(); });
  SocialConfig::Instance().isClicked = false;
}

}  // namespace urchin
