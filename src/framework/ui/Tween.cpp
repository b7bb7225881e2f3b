/*
 * Moves a node from a captured start pose to an end pose: Execute fixes both once, and Animation
 * then writes an eased mix of them at each step until no frames are left.
 */
#include "framework/ui/Tween.h"

#include "engine/core/Numbers.h"
#include "engine/ui/CanvasGroup.h"

namespace urchin {

void Tween::Execute(Node& node, int frames, Easing easing, const TweenValues& value) {
  curve = easing;
  target = node;
  frame = frames;
  delay = Saturate<int>(value.delay.value_or(0));

  const CanvasGroup* group = node.TryGet<CanvasGroup>();
  from = {node.position, node.scale, node.size, group ? group->alpha : 0};
  to.position = {value.x.value_or(from.position.x), value.y.value_or(from.position.y)};
  to.scale = {value.scaleX.value_or(from.scale.x), value.scaleY.value_or(from.scale.y)};
  to.size = {value.width.value_or(from.size.x), value.height.value_or(from.size.y)};
  to.alpha = value.alpha.value_or(from.alpha);
}

int Tween::Animation(int rest) {
  // Waiting steps return `rest` unchanged, so a delay of 3 on 10 frames takes 13 steps.
  if (delay > 0) {
    --delay;
    return rest;
  }
  // Counting down first feeds the curve 0.1 at the first of 10 steps and exactly 1 at the last.
  --rest;
  const auto now = [&](auto start, auto end) { return ConvertTempValue(start, end - start, rest); };
  Place(now(from.position, to.position), now(from.scale, to.scale), now(from.size, to.size));
  if (CanvasGroup* group = target->TryGet<CanvasGroup>()) group->alpha = now(from.alpha, to.alpha);
  // Sets the exact end position, scale and size, since the sum may round and a curve need not end
  // at 1.
  if (rest == 0) onComplete();
  return rest;
}

void Tween::Place(Vec2 position, Vec2 scale, Vec2 size) const {
  target->position = position;
  target->scale = scale;
  target->size = size;  // Every node has a rectangle, also one of size 0 × 0.
}

}  // namespace urchin
