#pragma once

#include "framework/ui/HostedPage.h"

namespace urchin {

class Text;

/// Shows the player's extract grade beside the next one, and buys that.
class ExUpgrade : public HostedPage {
 public:
  static void Bind(Binder<ExUpgrade>& bind);

  void Init(Action _onReturn);

 private:
  void OnClickExecuteButton();
  void OnSuccessUpgrade(const JsonValue& _result);

  Ref<Node> currEx;
  Ref<Node> nextEx;
  Ref<Text> coinText;
  Ref<Text> costText;
  Ref<Node> offer;     // The price and the button.
  Ref<Node> topGrade;  // Takes their place when there is nothing left to buy.
};

}  // namespace urchin
