#pragma once

#include "engine/ui/Button.h"

namespace urchin {

/// The game's button: it makes the click sound, and ignores clicks raised while any button's handlers run. One whose
/// click sent a request, which may spend or give something, takes no click until the reply has come and a double
/// click's time has passed since, so that a double click does what one click does.
class QlButton : public Button {
 public:
  static void Bind(Binder<QlButton>& bind);

  /// Whether the button reacts. One that does not is grey.
  void SetEnabled(bool _isEnabled) { interactable = _isEnabled; }
  void SetBrightness(float _brightness);

 private:
  void OnPointerClick() override;
  void DelayEvent();

  /// The request count that its last click that sent one reached.
  uint64_t awaited = 0;
};

}  // namespace urchin
