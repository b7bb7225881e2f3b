#pragma once

#include "engine/scene/Component.h"

namespace urchin {

/// A decoration that crosses the reef. Its clip calls Init before each crossing.
class Fish : public Component {
 public:
  static void Bind(Binder<Fish>& bind);

  /// Picks a height and a direction.
  void Init();
};

}  // namespace urchin
