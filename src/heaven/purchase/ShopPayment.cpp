/*
 * Connects the store's product list to rows on a page and carries a tap through to a finished
 * purchase. Init starts the mediation, whose success leads to GetPurchaseData: it builds the rows,
 * reports the page as loaded and, after a short delay, has pending purchases consumed. A tap
 * passes from OnClickPaymentButton through an alert to ExecutePayment, and new and pending
 * purchases end in the same two result handlers. The balance is read from SocialInfo each time it
 * is shown, so a handler that follows a change has to call ShowMoney.
 */
#include "heaven/purchase/ShopPayment.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "framework/shell/SocialInfo.h"
#include "framework/ui/Alert.h"
#include "framework/ui/PrefabManager.h"
#include "heaven/purchase/PaymentRule.h"
#include "heaven/shop/ShopRow.h"

namespace urchin {
namespace {

/// The seconds that the store gets to deliver its open transactions.
constexpr float kPendingCheckDelay = 0.5f;

}  // namespace

URCHIN_COMPONENT(ShopPayment);

void ShopPayment::Bind(Binder<ShopPayment>& bind) {
  bind.Field("scroll", &ShopPayment::scroll)
      .Field("emptyNote", &ShopPayment::emptyNote)
      .Field("unikanText", &ShopPayment::unikanText)
      .Handler("OnClickRuleButton", &ShopPayment::OnClickRuleButton)
      .Handler("OnClickReturnButton", &ShopPayment::OnClickReturnButton);
}

void ShopPayment::Init(Action _onCompleteLoadPage, Action _onReturn) {
  onCompleteLoadPage = std::move(_onCompleteLoadPage);
  onReturn = std::move(_onReturn);
  SocialInfo& shell = SocialInfo::Instance();
  shell.SetIsEnabledAd(false);
  shell.ClearDebugText();
  shell.AddDebugText("Init");
  shell.StartLoading();  // Until the check for pending receipts.
  shell.SetErrorEvent(nullptr, nullptr, nullptr);
  mediation.onPendingAccepted = Callback(this, &ShopPayment::ShowMoney);
  mediation.Init(Callback(this, &ShopPayment::OnSuccessInitPurchase),
                 Callback(this, &ShopPayment::OnClickReturnButton));
}

// Here and not at the back button, because the way back to the title removes the page too.
void ShopPayment::OnDestroy() { SocialInfo::Instance().SetIsEnabledAd(true); }

// The index i has to mean the same product in productList and productIdAry, since the row's texts
// come from the first and its price and purchase from the second. The click handler keeps this
// index, not the id.
void ShopPayment::GetPurchaseData() {
  for (int i = 0; i < mediation.productList.Count(); ++i) {
    // A product that the mediation cannot find still gets a row, with the price text of a default
    // StoreProduct.
    const std::string priceStr = mediation.GetProduct(mediation.productIdAry[i]).value_or(StoreProduct()).priceText;
    ShopRow(mediation.productList[i])
        .Fill(Instantiate(PrefabManager::ShopPaymentList(), *scroll), priceStr, pictures,
              Callback(this, &ShopPayment::OnClickPaymentButton, i));
  }
  emptyNote->SetActive(mediation.productIdAry.empty());
  ShowMoney();
  onCompleteLoadPage();
  pictures.Start();
  CallAfter(kPendingCheckDelay, Callback(this, &ShopPayment::ConsumePendingPurchase));
}

void ShopPayment::ConsumePendingPurchase() {
  mediation.ConsumePendingPurchase(Callback(this, &ShopPayment::OnSuccessPurchase),
                                   Callback(this, &ShopPayment::OnFaultPurchase));
}

void ShopPayment::ShowMoney() { unikanText->SetText(std::to_string(SocialInfo::Instance().Money)); }

void ShopPayment::OnClickPaymentButton(int index) {
  Alert::Show("ゲーム利用規約を承諾の上、通信状態の良い環境で、ご購入下さい。",
              Callback(this, &ShopPayment::ExecutePayment, index));
}

// The loading state set here lasts until OnSuccessPurchase or OnFaultPurchase ends it, so both
// have to call StopLoading.
void ShopPayment::ExecutePayment(int index) {
  SocialInfo::Instance().StartLoading();
  mediation.BuyProductID(Callback(this, &ShopPayment::OnSuccessPurchase), Callback(this, &ShopPayment::OnFaultPurchase),
                         mediation.productIdAry.at(index));
}

void ShopPayment::OnSuccessPurchase(const StoreProduct&) {
  SocialInfo::Instance().StopLoading();
  ShowMoney();
}

void ShopPayment::OnFaultPurchase(const StoreProduct&, PurchaseFailure) {
  SocialInfo::Instance().StopLoading();
  Alert::Show("購入に失敗しました。");
}

void ShopPayment::OnClickRuleButton() {
  SocialInfo& shell = SocialInfo::Instance();
  shell.HideBanner();
  shell.HideMyAd();
  rule = Instantiate(PrefabManager::PaymentRule(), *shell.frontCanvas);
  rule->Get<PaymentRule>().Init(Callback(this, &ShopPayment::OnReturnFromRule));
}

void ShopPayment::OnReturnFromRule() {
  SocialInfo::Instance().ShowBanner();
  SocialInfo::Instance().ShowMyAd();
}

// Serves the back button and a mediation that fails to start. In the second case GetPurchaseData
// has not run, so the opener hears onReturn without onCompleteLoadPage.
void ShopPayment::OnClickReturnButton() {
  onReturn();
  node().Destroy();
}

}  // namespace urchin
