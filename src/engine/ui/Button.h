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
  bool Spends() const override { return spends; }
  bool IsInteractable() const override { return interactable; }

  Event onClick;
  bool interactable = true;
  /// What its click does spends or cannot be undone: set where the button is declared.
  bool spends = false;

 protected:
  virtual void OnPointerClick();
  void OnDisable() override { isPressed = isUnderFinger = false; }

 private:
  bool showsState = true;  // Off for tap areas that should not react visibly.
  bool isPressed = false;
  bool isUnderFinger = false;
};

}  // namespace urchin
