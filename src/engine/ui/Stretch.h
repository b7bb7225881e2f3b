#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace urchin {

/// Keeps its node's rectangle on that of the parent, so that a kit piece follows the size its user gives it.
class Stretch : public Component {
 public:
  static void Bind(Binder<Stretch>& bind);

 private:
  void OnCreate() override { OnLayout(); }
  void OnLayout() override;

  Vec2 inset;  // On each side.
  Vec2 offset;
};

}  // namespace urchin
