/*
 * Links the pack list, the store and the server so that a receipt is settled in a fixed order.
 * Init fetches the packs and then starts the store with their product ids. Bought and left-over
 * transactions both pass through OnSuccessPurchaseMediation, which sends the receipt to the
 * server, and only an accepted receipt is confirmed to the store. One product at a time is held in
 * productTemp, and isPayment decides how the flow ends: with thanks, or with the next left-over
 * receipt.
 */
#include "heaven/purchase/PurchaserMediation.h"

#include "framework/shell/SocialConfig.h"
#include "framework/shell/SocialInfo.h"
#include "framework/ui/Alert.h"
#include "heaven/shop/ShopRow.h"

namespace urchin {

void PurchaserMediation::Init(OnSuccessInitDelegate _onSuccessInit, Action _onFaultInit) {
  onSuccessInit = std::move(_onSuccessInit);
  onFaultInit = std::move(_onFaultInit);
  // A failed request goes straight to onFaultInit. A store failure takes the way through
  // OnFaultInitMediation, which also stops the indicator and shows an alert.
  SocialInfo::Instance().Service("purchase/products", {}, Callback(this, &PurchaserMediation::OnSuccess), onFaultInit);
}

void PurchaserMediation::OnSuccess(const JsonValue& result) {
  productList = result["list"];
  // Init may run again after a failure, and the ids must not then be listed twice.
  productIdAry.clear();
  // The rows are built later, outside the request; a pack that lacks something must fail here.
  for (const JsonValue& pack : productList) productIdAry.push_back(ShopRow(pack).productId);
  purchaser.Init(Callback(this, &PurchaserMediation::OnSuccessInitMadiation),
                 Callback(this, &PurchaserMediation::OnFaultInitMediation),
                 Callback(this, &PurchaserMediation::OnSuccessPurchaseMediation),
                 Callback(this, &PurchaserMediation::OnFaultPurcahseMediation), productIdAry,
                 SocialConfig::Instance().storeKey);
}

void PurchaserMediation::OnFaultInitMediation() const {
  SocialInfo::Instance().StopLoading();
  Alert::ShowError("ストアに接続できませんでした。\n時間をおいてお試しください。");
  onFaultInit();
}

void PurchaserMediation::BuyProductID(OnSuccessPurchaseDelegate _onSuccessPurchase,
                                      OnFaultPurchaseDelegate _onFaultPurchase, const std::string& productId) {
  SocialInfo::Instance().AddDebugText("BuyProductID");
  isPayment = true;
  onSuccessPurchase = std::move(_onSuccessPurchase);
  onFaultPurchase = std::move(_onFaultPurchase);
  purchaser.BuyProductID(productId, SocialConfig::Instance().developerPayload);
}

void PurchaserMediation::ConsumePendingPurchase(OnSuccessPurchaseDelegate _onSuccessPurchase,
                                                OnFaultPurchaseDelegate _onFaultPurchase) {
  onSuccessPurchase = std::move(_onSuccessPurchase);
  onFaultPurchase = std::move(_onFaultPurchase);
  isPayment = false;
  SocialInfo& shell = SocialInfo::Instance();
  const std::vector<StoreProduct> pending = purchaser.GetPendingProducts();
  // This also ends the chain. With receipts A and B left over, accepting A leads back here with B,
  // and after B the list is empty and the indicator goes.
  if (pending.empty()) return shell.StopLoading();
  // Only the oldest receipt is offered. If the player declines, nothing is confirmed and it stays
  // pending for a later call.
  Alert::ShowConfirm("未処理のレシートが存在します。このレシートを処理しますか？", "はい", "いいえ",
                     Callback(this, &PurchaserMediation::OnSuccessPurchaseMediation, pending.front()),
                     Callback(&shell, &SocialInfo::StopLoading));
}

void PurchaserMediation::OnSuccessPurchaseMediation(const StoreProduct& product) {
  // Kept for two later steps: confirming the transaction once the server accepts, and sending the
  // same receipt again after a fault.
  productTemp = product;
  // The store's sheet may have paused the game, whose save can still be on the road.
  SocialInfo::Instance().WhenRoadIsFree(Callback(this, &PurchaserMediation::OnAccessServer, product.receipt));
}

void PurchaserMediation::OnFaultPurcahseMediation(const StoreProduct& product, PurchaseFailure reason) const {
  onFaultPurchase(product, reason);
}

void PurchaserMediation::OnAccessServer(const std::string& receipt) {
  SocialInfo& shell = SocialInfo::Instance();
  shell.AddDebugText("OnAccessServer");
  shell.SetErrorEvent(nullptr, nullptr, nullptr);
  shell.StartLoading();  // A network fault has removed it before the resend.
  shell.Service("purchase/payment", {{"receipt", receipt}}, Callback(this, &PurchaserMediation::OnSuccessServerProcess),
                {}, Callback(this, &PurchaserMediation::OnFaultServerProcess));
}

// The shell gives this resend no fault callback, so it happens only once.
void PurchaserMediation::OnFaultServerProcess(const std::string&) { OnSuccessPurchaseMediation(productTemp); }

void PurchaserMediation::OnSuccessServerProcess(const JsonValue&) {
  SocialInfo::Instance().AddDebugText("OnSuccessServerProcess");
  // If the device is offline by now, this returns false and the transaction stays pending, to be
  // offered again as a left-over one.
  purchaser.ConfirmPendingPurchase(productTemp);
  if (!isPayment) {
    onPendingAccepted();
    // The callbacks are passed on as copies, so the next receipt reports to the same caller.
    return ConsumePendingPurchase(onSuccessPurchase, onFaultPurchase);
  }
  onFaultPurchase = {};
  // The exchange empties productTemp before the callback runs, so the callback gets the product
  // while this object no longer holds it.
  CallOnce(onSuccessPurchase, std::exchange(productTemp, {}));
  Alert::Show("ご購入ありがとうございました。");
}

}  // namespace urchin
