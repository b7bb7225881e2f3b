/*
 * Turns drags and wheel notches into one offset, which OnUpdate carries on and OnLayout applies to
 * the content. Offset 0 shows the content's top and Range() its bottom; only a drag or a glide
 * goes past them, and the spring brings it back.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/render/DrawState.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Input.h"

namespace urchin {
namespace {

constexpr float kWheelStep = 90;
constexpr float kPullResistance = 0.5f;
// Each of these is a share per frame.
constexpr float kVelocitySmoothing = 0.5f;
constexpr float kGlide = 0.95f;
constexpr float kSpring = 0.25f;
constexpr float kAtRest = 0.2f;

}  // namespace

URCHIN_COMPONENT(ScrollRect);

void ScrollRect::Bind(Binder<ScrollRect>& bind) {
  bind.Field("content", &ScrollRect::content).Field("onValueChanged", &ScrollRect::onValueChanged);
}

float ScrollRect::Range() const { return std::max(content->size.y - node().size.y, 0.f); }
float ScrollRect::Clamped(float value) const { return std::clamp(value, 0.f, Range()); }
// Content that fits has no range to divide by and counts as being at the top.
float ScrollRect::VerticalPosition() const { return Range() > 0 ? 1 - offset / Range() : 1; }

void ScrollRect::SetVerticalPosition(float position) {
  offset = (1 - position) * Range();
  velocity = 0;
}

void ScrollRect::OnPointer(PointerEvent event, const Pointer& pointer) {
  if (event == PointerEvent::Scroll) {
    offset = Clamped(offset - pointer.scroll * kWheelStep);
    velocity = 0;
  } else if (event == PointerEvent::BeginDrag) {
    isDragging = true;
    pulled = offset;
  } else if (event == PointerEvent::Drag) {
    pulled += node().WorldTransform().Inverse().Turn(pointer.delta).y;
    // Past an end the content follows at half the pace: with a range of 100, a pull to 140 shows
    // 120.
    offset = Lerp(Clamped(pulled), pulled, kPullResistance);
  }
}

void ScrollRect::OnUpdate() {
  // OnPointer does nothing at EndDrag; the drag ends here, once the finger is up.
  isDragging &= Input::Instance().Finger().isDown;
  if (isDragging) {
    // Averaging with the latest movement lets a finger that rests before lifting bleed the speed
    // away, so nothing is flung.
    velocity = Lerp(velocity, offset - lastOffset, kVelocitySmoothing);
  } else {
    offset += velocity;
    const float overshoot = offset - Clamped(offset);
    velocity *= overshoot == 0 ? kGlide : kVelocitySmoothing;
    // An overshoot of 20 loses 5 in this frame; one below kAtRest goes at once, as a share alone
    // would never quite reach the end.
    offset -= std::abs(overshoot) < kAtRest ? overshoot : overshoot * kSpring;
    if (std::abs(velocity) < kAtRest) velocity = 0;
  }
  lastOffset = offset;
}

void ScrollRect::OnLayout() {
  content->position.y = node().LocalRect().max.y + offset - content->LocalRect().max.y;
  // The range is compared too, because a change of height alone alters VerticalPosition().
  if (const Vec2 now{offset, Range()}; std::exchange(announced, now) != now) onValueChanged.Invoke();
}

void ScrollRect::Shade(DrawState& state) const {
  state.clip = state.clip.Intersection(state.transform.Bounds(node().LocalRect()));
}

}  // namespace urchin
