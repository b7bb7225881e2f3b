#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace urchin {

class Animator;

/// The show of a draw. Its clip keeps the time, and by its events moves the animator on from one act to the next.
class GachaAnimation : public Component {
 public:
  static void Bind(Binder<GachaAnimation>& bind);

  /// Called at the moment when the result is to appear beneath the animation.
  void SetCallback(Action _callback) { callback = std::move(_callback); }
  void ExecutePlay(bool _isSingle);

 private:
  void SetGasagoso();
  void Exec();
  void SetLight();
  void SetTrigger(std::string_view _trigger);
  void Callback() { callback(); }
  void Dispose();

  Ref<Animator> animator;
  Action callback;
  bool isSingle = true;
};

}  // namespace urchin
