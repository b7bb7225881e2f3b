#pragma once

#include "engine/scene/Component.h"

namespace urchin {

/// Lets a template's events darken or restore the picture of its node.
class ColorSetter : public Component {
 public:
  static void Bind(Binder<ColorSetter>& bind);

  /// 0 is black and 1 the picture's own colours; it becomes opaque either way.
  void SetBrightness(float brightness);
};

}  // namespace urchin
