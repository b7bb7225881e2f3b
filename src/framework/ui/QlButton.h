#pragma once

#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"

namespace urchin {

/// The game's button: it makes the click sound, and ignores clicks raised while any button's handlers run. One whose
/// click sent a request takes no click until the request has ended, so that a request for one thing goes once. One
/// that spends takes no other click of the series of presses in which it acted (see Input), and none until a double
/// click's time after its request ended, or after its click when it sent none, wherever the press fell on it.
class QlButton : public Button {
 public:
  static void Bind(Binder<QlButton>& bind);

  /// Whether the button reacts. One that does not is grey.
  void SetEnabled(bool _isEnabled) { interactable = _isEnabled; }
  void SetBrightness(float _brightness);

 private:
  void OnPointerClick() override;
  void DelayEvent();
  /// Waits for the request of the last click to end.
  Routine AwaitEnd();

  /// The request count that its last click that sent one reached.
  uint64_t awaited = 0;
  /// If it spends: the series of presses of its last click, and when it takes clicks again, in ticks of
  /// Engine::Elapsed.
  uint64_t actedSeries = 0;
  int64_t takesFrom = 0;
};

}  // namespace urchin
