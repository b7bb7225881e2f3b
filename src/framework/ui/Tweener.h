#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/shell/SceneSingleton.h"
#include "framework/ui/Tween.h"

namespace urchin {

/// Moves, scales, resizes and fades nodes over a number of frames, along curves chosen by name.
class Tweener : public SceneSingleton<Tweener> {
 public:
  static void Bind(Binder<Tweener>& bind);

  /// The first step comes in the next frame, and `onComplete` right after the last. It never runs when the target is
  /// destroyed first or `frames` is not positive. An unknown curve counts as the first of the table.
  RoutineHandle Execute(Node& target, int frames, std::string_view curve, const TweenValues& values,
                        Action onComplete = {});

 private:
  void OnCreate() override;
  static Routine Animation(Tween tween, int rest, Action onComplete);

  std::vector<std::string> transitionKey;
  std::vector<Easing> transitionValue;
  std::map<std::string, Easing, std::less<>> transition;
};

}  // namespace urchin
