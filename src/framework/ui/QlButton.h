#pragma once

#include "engine/ui/Button.h"

namespace urchin {

/// The game's button: it makes the click sound, and ignores clicks raised while any button's handlers run.
class QlButton : public Button {
 public:
  static void Bind(Binder<QlButton>& bind);

  /// Whether the button reacts. One that does not is grey.
  void SetEnabled(bool _isEnabled) { interactable = _isEnabled; }
  void SetBrightness(float _brightness);

 private:
  void OnPointerClick() override;
  void DelayEvent();
};

}  // namespace urchin
