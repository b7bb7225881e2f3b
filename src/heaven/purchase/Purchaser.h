#pragma once

#include "engine/core/Delegate.h"
#include "platform/Store.h"

namespace urchin {

/// The game's listener of the store. It keeps every transaction open until it is told to confirm it.
class Purchaser : public StoreListener {
 public:
  using OnSuccessInitDelegate = Action;
  using OnSuccessPurchaseDelegate = Delegate<const StoreProduct&>;
  using OnFaultPurchaseDelegate = Delegate<const StoreProduct&, PurchaseFailure>;

  /// Does nothing once the store is initialised.
  void Init(OnSuccessInitDelegate _onSuccessInit, Action _onFaultInit, OnSuccessPurchaseDelegate _onSuccessPurchase,
            OnFaultPurchaseDelegate _onFaultPurchase, const std::vector<std::string>& productIds,
            const std::string& publicKey);

  /// A purchase that cannot even begin is reported as failed.
  void BuyProductID(const std::string& productId, const std::string& developerPayload);
  std::optional<StoreProduct> GetProduct(const std::string& productId) const;
  /// The delivered transactions that are not confirmed yet, oldest first.
  std::vector<StoreProduct> GetPendingProducts() const;
  /// False while the device is offline; the transaction then stays open.
  bool ConfirmPendingPurchase(const StoreProduct& product);

  void OnInitialized(StoreController& controller, StoreExtensions& extensions) override;
  void OnInitializeFailed(StoreFailure reason) override;
  PurchaseAnswer OnPurchase(const StoreProduct& product) override;
  void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) override;

 private:
  bool IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }
  void UpdatePendingProduct(const StoreProduct& product, PurchaseAnswer result);
  void OnSuccessPurchaseTemp(const StoreProduct& product) const { onSuccessPurchase(product); }
  void OnFaultPurchaseTemp(const StoreProduct& product, PurchaseFailure reason) const {
    onFaultPurchase(product, reason);
  }

  Ref<StoreController> m_StoreController;
  Ref<StoreExtensions> m_StoreExtensionProvider;
  std::vector<StoreProduct> pendingProduct;  // One to a transaction id.
  OnSuccessInitDelegate onSuccessInit;
  Action onFaultInit;
  OnSuccessPurchaseDelegate onSuccessPurchase;
  OnFaultPurchaseDelegate onFaultPurchase;
  bool buyFlag = false;  // Until the player buys something, what the store delivers is left over from before.
};

}  // namespace urchin
