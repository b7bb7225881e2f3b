#pragma once

#include "engine/scene/Component.h"

namespace urchin {

/// Lets the draw's clips sound the beat of a capsule's wings.
class GachaAnim : public Component {
 public:
  static void Bind(Binder<GachaAnim>& bind);

 private:
  void Haoto();
};

}  // namespace urchin
