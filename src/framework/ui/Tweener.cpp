/*
 * Turns a request to animate a node into a routine that steps a Tween once a frame, with the curve
 * looked up in a table built from two parallel lists.
 */
#include "framework/ui/Tweener.h"

#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(Tweener);

void Tweener::Bind(Binder<Tweener>& bind) {
  bind.Field("transitionKey", &Tweener::transitionKey).Field("transitionValue", &Tweener::transitionValue);
}

void Tweener::OnCreate() {
  if (!TakeCharge()) return;
  // Keys and values pair by index. A repeated key keeps its last curve, and a missing value makes
  // `at` throw.
  for (size_t i = 0; i < transitionKey.size(); ++i) transition[transitionKey[i]] = transitionValue.at(i);
}

RoutineHandle Tweener::Execute(Node& target, int frames, std::string_view curve, const TweenValues& values,
                               Action onComplete) {
  const auto named = transition.find(curve);
  Tween tween;
  tween.Execute(target, frames, named != transition.end() ? named->second : transition.at(transitionKey.at(0)), values);
  return StartRoutine(Animation(std::move(tween), frames, std::move(onComplete)));
}

Routine Tweener::Animation(Tween tween, int rest, Action onComplete) {
  if (rest <= 0) co_return;
  while (rest > 0) {
    co_await NextFrame();
    // The node can be destroyed between frames, so this test must come before the step writes to
    // it.
    if (!tween.HasTarget()) co_return;
    rest = tween.Animation(rest);
  }
  onComplete();
}

}  // namespace urchin
