#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"

namespace urchin {

/// Scrolls a child up and down within its own rectangle, by drag or wheel, with inertia and springy ends.
class ScrollRect : public PointerHandler {
 public:
  static void Bind(Binder<ScrollRect>& bind);

  Node& Content() const { return *content; }
  /// 1 at the top and 0 at the bottom; beyond these while the content is pulled past an end.
  float VerticalPosition() const;
  void SetVerticalPosition(float position);

  bool Handles(PointerEvent event) const override { return IsDragEvent(event) || event == PointerEvent::Scroll; }
  void OnPointer(PointerEvent event, const Pointer& pointer) override;
  void Shade(DrawState& state) const override;

  /// The content has moved or changed its height.
  Event onValueChanged;

 private:
  void OnUpdate() override;
  void OnLayout() override;
  float Range() const;
  float Clamped(float value) const;

  Ref<Node> content;
  float offset = 0;    // How far the content's top lies above the view's.
  float velocity = 0;  // Units to a frame.
  float pulled = 0;    // The offset that the finger asks for.
  bool isDragging = false;
  float lastOffset = 0;
  Vec2 announced;  // The offset and range that listeners last heard of.
};

}  // namespace urchin
