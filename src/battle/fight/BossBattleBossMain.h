#pragma once

#include "engine/animation/Animation.h"

namespace urchin {

/// The boss's body: what the bullets fly at, and what plays the fall.
class BossBattleBossMain : public Component {
 public:
  static void Bind(Binder<BossBattleBossMain>& bind);

  void ExecuteDead(Action _onCompleteDead);

 private:
  void OnCreate() override;
  void DeadSe();
  void OnCompleteDead() { CallOnce(onCompleteDead); }

  Ref<Animation> anim;
  Action onCompleteDead;
};

}  // namespace urchin
