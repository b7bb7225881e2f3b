#pragma once

#include "engine/scene/Node.h"

namespace urchin {

/// A shot on its way to the boss. It leaves a trail; the battle page moves and removes it.
class Bullet : public Component {
 public:
  /// The attribute of a shot fired by the finger.
  static constexpr int kTap = -1;

  /// `aura` is the shooter's aura, whose picture takes the place of the attribute's own bullet.
  void Init(int _attr, const Ref<Node>& aura);
  int Attribute() const { return attr; }

 private:
  void OnUpdate() override;

  Prefab effectPrafab;  // One piece of the trail.
  Ref<Node> main;
  int count = 0;  // Frames lived.
  int attr = kTap;
};

}  // namespace urchin
