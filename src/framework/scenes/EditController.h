#pragma once

#include "engine/scene/Component.h"

namespace urchin {

/// Holds a bullet and the ends of its flight in a workbench scene. It has no behaviour.
class EditController : public Component {
 public:
  static void Bind(Binder<EditController>& bind);

  Ref<Node> bulletPrefab;
  Ref<Node> start;
  Ref<Node> end;
};

}  // namespace urchin
