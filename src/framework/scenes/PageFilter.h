#pragma once

#include "engine/scene/Component.h"

namespace urchin {

/// A cover: one animation that hides the screen and stays, and one that reveals it again.
class PageFilter : public Component {
 public:
  static void Bind(Binder<PageFilter>& bind);

  void StartFadeOut(Action _onComplete);
  void StartFadeIn(Action _onComplete);

 private:
  Node& Play(const Prefab& prefab, Action onEnd);
  void OnComplete();

  Prefab fadeOutPrefab;
  Prefab fadeInPrefab;
  Ref<Node> fadeOut;
  Ref<Node> fadeIn;
  Action onComplete;
};

}  // namespace urchin
