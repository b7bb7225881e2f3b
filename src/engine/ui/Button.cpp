/*
 * Tracks the finger in OnPointer and turns that state into looks in Shade.
 */
#include "engine/ui/Button.h"

#include "engine/render/DrawState.h"
#include "engine/scene/Binder.h"

namespace urchin {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kPressedBrightness = 0.85f;

}  // namespace

URCHIN_COMPONENT(Button);

void Button::Bind(Binder<Button>& bind) {
  bind.Field("onClick", &Button::onClick)
      .Field("interactable", &Button::interactable)
      .Field("spends", &Button::spends)
      .Field("showsState", &Button::showsState);
}

// Leaves drags and scrolling unhandled, even when the button is not interactable.
bool Button::Handles(PointerEvent event) const { return !IsDragEvent(event) && event != PointerEvent::Scroll; }

void Button::OnPointer(PointerEvent event, const Pointer&) {
  switch (event) {
    case PointerEvent::Enter: isUnderFinger = true; break;
    // Leaves isPressed alone, so a finger that slides off and back shows the button pressed again.
    case PointerEvent::Exit: isUnderFinger = false; break;
    case PointerEvent::Down: isPressed = true; break;
    case PointerEvent::Up: isPressed = false; break;
    case PointerEvent::Click: OnPointerClick(); break;
    default: break;
  }
}

void Button::OnPointerClick() {
  // A button that is not interactable still receives the click, but announces nothing.
  if (interactable) onClick.Invoke();
}

void Button::Shade(DrawState& state) const {
  if (!showsState) return;
  if (!interactable) {
    state.isGrey = true;
  } else if (isPressed && isUnderFinger) {
    state.squeeze = kPressedScale;
    // Multiplies the tint already there instead of replacing it, so a tinted button darkens in its
    // own colour.
    state.tint = state.tint * Color::Grey(kPressedBrightness);
  }
}

}  // namespace urchin
