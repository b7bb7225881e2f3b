#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/PictureChain.h"
#include "heaven/purchase/PurchaserMediation.h"

namespace urchin {

class Text;

/// The page on which packs of cans are bought through the platform's store. No interstitial shows while it exists.
class ShopPayment : public Component {
 public:
  static void Bind(Binder<ShopPayment>& bind);

  /// A page that cannot load returns at once.
  void Init(Action _onCompleteLoadPage, Action _onReturn);

 private:
  void OnDestroy() override;

  void OnSuccessInitPurchase() { GetPurchaseData(); }
  void GetPurchaseData();
  void ConsumePendingPurchase();
  void ShowMoney();

  void OnClickPaymentButton(int index);
  void ExecutePayment(int index);
  void OnSuccessPurchase(const StoreProduct& product);
  void OnFaultPurchase(const StoreProduct& product, PurchaseFailure reason);

  void OnClickRuleButton();
  void OnReturnFromRule();
  void OnClickReturnButton();

  Ref<Node> scroll;
  Ref<Node> emptyNote;
  Ref<Text> unikanText;
  Ref<Node> rule;
  Action onCompleteLoadPage;
  Action onReturn;
  PurchaserMediation mediation;
  PictureChain pictures;
};

}  // namespace urchin
