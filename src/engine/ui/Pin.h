#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace urchin {

/// Keeps its node at a point of the parent's rectangle, such as a corner, whatever that rectangle's size.
class Pin : public Component {
 public:
  static void Bind(Binder<Pin>& bind);

 private:
  void OnCreate() override { OnLayout(); }
  void OnLayout() override;

  Vec2 at{0.5f, 0.5f};  // Fractions of the rectangle, from its bottom left.
  Vec2 offset;
};

}  // namespace urchin
