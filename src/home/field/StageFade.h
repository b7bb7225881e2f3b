#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/Tweener.h"

namespace urchin {

/// A god's leaving of the field. Unlike the fade of a page it can be called off, for a god who is called meanwhile.
class StageFade {
 public:
  void Start(Node& stage, Action onComplete) {
    fade = Tweener::Instance().Execute(stage, kFrames, "linear", {.alpha = 0}, std::move(onComplete));
  }
  /// Makes the stage opaque again, whether or not it is fading.
  void Undo(Node& stage) const {
    fade.Stop();
    stage.Get<CanvasGroup>().alpha = 1;
  }

 private:
  static constexpr int kFrames = 30;

  RoutineHandle fade;
};

}  // namespace urchin
