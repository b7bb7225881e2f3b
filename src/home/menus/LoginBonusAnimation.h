#pragma once

#include "engine/scene/Component.h"

namespace urchin {

/// Reports the end of the roulette marker's stop animation.
class LoginBonusAnimation : public Component {
 public:
  static void Bind(Binder<LoginBonusAnimation>& bind);

  void Init(Action _onComplete) { onComplete = std::move(_onComplete); }

 private:
  void OnComplete() { onComplete(); }

  Action onComplete;
};

}  // namespace urchin
