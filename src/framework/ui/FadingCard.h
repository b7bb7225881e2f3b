#pragma once

#include "engine/scene/Component.h"

namespace urchin {

/// Base of the cards that fade in over a page and fade out at their back button. The root needs a CanvasGroup; see
/// Kit/DetailCard.
class FadingCard : public Component {
 public:
  static void Bind(Binder<FadingCard>& bind);

  void FadeIn();

 protected:
  /// Tells the opener first, and is destroyed once it has faded.
  void OnClickReturnButton();

  Action onReturn;

 private:
  void OnCompleteReturn();
};

}  // namespace urchin
