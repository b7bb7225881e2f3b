#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace urchin {

class Animator;
class EnemyImage;

/// Drives the animator of an enemy's visual, and passes its events on.
class EnemyMain : public Component {
 public:
  static void Bind(Binder<EnemyMain>& bind);

  /// `_executeAtack` runs at the moment of the blow.
  void Atack(Action _executeAtack);
  void Damage();
  /// `_onCompleteDefeat` runs when the enemy has left the screen.
  void Defeat(Action _onCompleteDefeat);

  Action atackFrame;  ///< Called at the moments of the idle motion at which an attack may begin.
  bool isDefeated = false;

 private:
  void OnCreate() override;
  void Interrupt(std::string_view trigger);

  void AtackFrame() { atackFrame(); }
  void ExecuteAtack() { CallOnce(executeAtack); }
  void ExecuteDefeat();
  void OnCompleteDefeat() { CallOnce(onCompleteDefeat); }
  void OnComplete();

  Ref<Animator> animator;
  Ref<EnemyImage> image;
  Action executeAtack;
  Action onCompleteDefeat;
};

}  // namespace urchin
