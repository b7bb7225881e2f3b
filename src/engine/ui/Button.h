#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"

namespace urchin {

/// Announces clicks. It and its children look pressed under the finger, and grey while it is not interactable.
class Button : public PointerHandler {
 public:
  static void Bind(Binder<Button>& bind);

  bool Handles(PointerEvent event) const override;
  void OnPointer(PointerEvent event, const Pointer& pointer) override;
  void Shade(DrawState& state) const override;

  Event onClick;
  bool interactable = true;

 protected:
  virtual void OnPointerClick();
  void OnDisable() override { isPressed = isUnderFinger = false; }

 private:
  bool showsState = true;  // Off for tap areas that should not react visibly.
  bool isPressed = false;
  bool isUnderFinger = false;
};

}  // namespace urchin
