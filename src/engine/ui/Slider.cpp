/*
 * Maps the handle's travel to the range of values and back: OnPointer turns a position into a
 * value, and OnLayout turns the value into the handle's position.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(Slider);

void Slider::Bind(Binder<Slider>& bind) {
  bind.Field("handle", &Slider::handle)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::SetValue(float wanted) {
  // The limits apply after rounding, so they win even if they are fractions. The inner max keeps
  // the upper bound from falling below the lower, which std::clamp does not allow.
  wanted = std::clamp(wholeNumbers ? std::nearbyint(wanted) : wanted, minValue, std::max(minValue, maxValue));
  if (std::exchange(value, wanted) != wanted) onValueChanged.Invoke();
}

bool Slider::Handles(PointerEvent event) const { return event == PointerEvent::Down || event == PointerEvent::Drag; }

void Slider::OnPointer(PointerEvent, const Pointer& pointer) {
  const auto [left, right] = Travel();
  // With a travel from 10 to 190, a pointer at 100 gives the middle value. One beyond the ends is
  // clamped by SetValue.
  if (right > left) SetValue(Lerp(minValue, maxValue, (node().ToLocal(pointer.position).x - left) / (right - left)));
}

void Slider::OnLayout() {
  const auto [left, right] = Travel();
  handle->position.x = Lerp(left, right, maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0);
}

Vec2 Slider::Travel() const {
  const Rect track = node().LocalRect();
  return {track.min.x + handle->size.x / 2, track.max.x - handle->size.x / 2};
}

}  // namespace urchin
