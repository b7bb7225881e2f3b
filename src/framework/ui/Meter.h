#pragma once

#include "engine/scene/Component.h"

namespace urchin {

/// A bar whose width shows a fraction of the width it was created with.
class Meter : public Component {
 public:
  static void Bind(Binder<Meter>& bind);

  /// Above 1 the bar is full; below 0 it is empty.
  void Set(float _scale);
  /// Also plays the bar's own animation.
  void SetAndAnimation(float _scale);

 private:
  void OnCreate() override;

  Ref<Node> main;
  float width = 0;
  float height = 0;
};

}  // namespace urchin
