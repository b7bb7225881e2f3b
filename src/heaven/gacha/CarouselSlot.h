#pragma once

#include "engine/scene/Component.h"

namespace urchin {

/// Slides a slot of an AutoSlideShow back to rest, and shrinks it the farther it is from the middle.
class CarouselSlot : public Component {
 public:
  static void Bind(Binder<CarouselSlot>& bind);

 private:
  void OnAnimate() override;

  float settleShare = 1;  // Of the way that is left, covered each frame.
  float sideScale = 1;    // The size from `sideX` outward.
  float sideX = 1;
};

}  // namespace urchin
