#pragma once

#include "engine/ui/Button.h"

namespace urchin {

/// The game's button: it makes the click sound, and ignores clicks raised while any button's handlers run. One whose
/// click sent a request, which may spend or give something, takes no other click of that series of presses (see
/// Input) and none until the request has ended, so that a burst of clicks does what one click does.
class QlButton : public Button {
 public:
  static void Bind(Binder<QlButton>& bind);

  /// Whether the button reacts. One that does not is grey.
  void SetEnabled(bool _isEnabled) { interactable = _isEnabled; }
  void SetBrightness(float _brightness);

 private:
  void OnPointerClick() override;
  void DelayEvent();

  /// The request count that its last click that sent one reached, and that click's series of presses.
  uint64_t awaited = 0;
  uint64_t awaitedSeries = 0;
};

}  // namespace urchin
