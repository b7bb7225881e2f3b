#pragma once

#include "engine/scene/Component.h"

namespace urchin {

/// Passes on the end event of a cover's animation, once.
class PageFade : public Component {
 public:
  static void Bind(Binder<PageFade>& bind);

  void Init(Action _onComplete) { onComplete = std::move(_onComplete); }

 private:
  void OnComplete() { CallOnce(onComplete); }

  Action onComplete;
};

}  // namespace urchin
