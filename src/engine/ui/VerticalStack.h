#pragma once

#include "engine/scene/Component.h"

namespace urchin {

/// Stacks its active children from the top down by their heights, and makes its own node as tall as they need.
/// It leaves their x alone.
class VerticalStack : public Component {
 public:
  static void Bind(Binder<VerticalStack>& bind);

  /// Happens by itself every frame; call it to read the result sooner.
  void Arrange();

 private:
  void OnLayout() override { Arrange(); }

  float spacing = 0;
  float padding = 0;  // Above the first child and below the last.
};

}  // namespace urchin
