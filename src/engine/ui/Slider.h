#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"

namespace urchin {

/// A handle that slides along the width of its node.
class Slider : public PointerHandler {
 public:
  static void Bind(Binder<Slider>& bind);

  float Value() const { return value; }
  /// Kept within the limits; announces a change.
  void SetValue(float wanted);

  bool Handles(PointerEvent event) const override;
  void OnPointer(PointerEvent event, const Pointer& pointer) override;

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Event onValueChanged;

 private:
  void OnLayout() override;
  /// The stretch of x over which the handle's centre moves.
  Vec2 Travel() const;

  Ref<Node> handle;
  float value = 0;
};

}  // namespace urchin
