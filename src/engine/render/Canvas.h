#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace urchin {

/// The view onto the canvases. It is always the whole 640 x 1136 picture; all it chooses is what lies behind them.
class Camera : public Component {
 public:
  static void Bind(Binder<Camera>& bind);

  Color background = Color::Black();
};

/// Makes a top-level node a layer. Layers are drawn in rising order; a top-level node without one has order 0.
class Canvas : public Component {
 public:
  static void Bind(Binder<Canvas>& bind);

  int order = 0;
  Ref<Camera> camera;
};

}  // namespace urchin
