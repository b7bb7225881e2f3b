#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace urchin {

/// Something drawn in its node's rectangle, in a colour. Graphics take no input; see PointerHandler.
class Graphic : public Component {
 public:
  static void Bind(Binder<Graphic>& bind);

  Color color;
};

}  // namespace urchin
