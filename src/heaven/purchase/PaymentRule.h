#pragma once

#include "engine/scene/Component.h"

namespace urchin {

class Text;

/// A scrolling page with one long fixed text: the service terms or the payment rules.
class PaymentRule : public Component {
 public:
  static void Bind(Binder<PaymentRule>& bind);

  void Init(Action _onReturn);

 private:
  void OnClickReturnButton();

  Ref<Text> text;
  Action onReturn;
};

}  // namespace urchin
