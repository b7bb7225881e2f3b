#pragma once

#include "engine/scene/Component.h"

namespace urchin {

/// The part of an enemy's visual that swims about. It takes the hit-point bar along.
class EnemyImage : public Component {
 public:
  static void Bind(Binder<EnemyImage>& bind);

  void Stop();
  void Play();

  Action atackFrame;

 private:
  void OnLayout() override;
  void AtackFrame() { atackFrame(); }

  Ref<Node> hp;
};

}  // namespace urchin
