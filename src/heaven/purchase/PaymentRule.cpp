/*
 * Fits the height of its text once in Init, and on return runs the callback before destroying the
 * node that holds it.
 */
#include "heaven/purchase/PaymentRule.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace urchin {

URCHIN_COMPONENT(PaymentRule);

void PaymentRule::Bind(Binder<PaymentRule>& bind) {
  bind.Field("text", &PaymentRule::text).Handler("OnClickReturnButton", &PaymentRule::OnClickReturnButton);
}

void PaymentRule::Init(Action _onReturn) {
  onReturn = std::move(_onReturn);
  text->FitHeight();
}

void PaymentRule::OnClickReturnButton() {
  onReturn();
  node().Destroy();
}

}  // namespace urchin
