#pragma once

#include "engine/scene/Component.h"

namespace urchin {

class JsonValue;
class Text;

/// Base of the pages that sell for cans. It shows the count, and leads a player who runs short to the pack page.
class CanShop : public Component {
 protected:
  /// False for a reply that says that the cans did not suffice.
  static bool IsPaid(const JsonValue& result);
  void OfferPayment();
  /// The replies to purchases carry no balance, so the page keeps the count.
  void Spend(int price);
  void ShowMoney();
  virtual void OnReturnFromPayment();
  void OnClickReturnButton();

  Ref<Text> moneyText;
  Action onReturn;

 private:
  void GoToPayment();
  void OnCompleteLoadPayment();

  Ref<Node> payment;
};

}  // namespace urchin
