#pragma once

#include "engine/core/JsonValue.h"
#include "heaven/purchase/Purchaser.h"

namespace urchin {

/// Stands between the pack page, the store and the server. A transaction is confirmed to the store only once the
/// server has accepted its receipt, and the server credits a receipt only once, so a purchase that is cut off anywhere
/// is neither lost nor doubled.
class PurchaserMediation : public Object {
 public:
  using OnSuccessInitDelegate = Purchaser::OnSuccessInitDelegate;
  using OnSuccessPurchaseDelegate = Purchaser::OnSuccessPurchaseDelegate;
  using OnFaultPurchaseDelegate = Purchaser::OnFaultPurchaseDelegate;

  /// Fetches the packs and initialises the store. If either fails, the player is told and `_onFaultInit` runs.
  void Init(OnSuccessInitDelegate _onSuccessInit, Action _onFaultInit);

  std::optional<StoreProduct> GetProduct(const std::string& productId) const { return purchaser.GetProduct(productId); }
  void BuyProductID(OnSuccessPurchaseDelegate _onSuccessPurchase, OnFaultPurchaseDelegate _onFaultPurchase,
                    const std::string& productId);
  /// Offers the receipts left over from before, one at a time, and then removes the indicator.
  void ConsumePendingPurchase(OnSuccessPurchaseDelegate _onSuccessPurchase, OnFaultPurchaseDelegate _onFaultPurchase);

  JsonValue productList;
  std::vector<std::string> productIdAry;
  /// The server has accepted a receipt that was left over.
  Action onPendingAccepted;

 private:
  void OnSuccess(const JsonValue& result);
  void OnSuccessInitMadiation() const { onSuccessInit(); }
  void OnFaultInitMediation() const;
  void OnSuccessPurchaseMediation(const StoreProduct& product);
  void OnFaultPurcahseMediation(const StoreProduct& product, PurchaseFailure reason) const;
  void OnAccessServer(const std::string& receipt);
  void OnFaultServerProcess(const std::string& error);
  void OnSuccessServerProcess(const JsonValue& result);

  Purchaser purchaser;
  OnSuccessInitDelegate onSuccessInit;
  Action onFaultInit;
  OnSuccessPurchaseDelegate onSuccessPurchase;
  OnFaultPurchaseDelegate onFaultPurchase;
  StoreProduct productTemp;  // Whose receipt is on its way to the server.
  bool isPayment = false;    // It has just been bought, and is not one left over.
};

}  // namespace urchin
