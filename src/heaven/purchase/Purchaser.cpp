/*
 * Wraps the store's purchase flow and keeps a list of transactions that were delivered but not yet
 * confirmed. Init hands the products to the store, which answers through OnInitialized or
 * OnInitializeFailed. A purchase arrives in OnPurchase, is listed as pending and stays there until
 * ConfirmPendingPurchase closes it. Until both store references are set, the queries return
 * nothing and a purchase is reported as failed.
 */
#include "heaven/purchase/Purchaser.h"

#include "platform/Platform.h"

namespace urchin {

void Purchaser::Init(OnSuccessInitDelegate _onSuccessInit, Action _onFaultInit,
                     OnSuccessPurchaseDelegate _onSuccessPurchase, OnFaultPurchaseDelegate _onFaultPurchase,
                     const std::vector<std::string>& productIds, const std::string& publicKey) {
  // A failed attempt leaves the controller unset, so Init can then be called again with new
  // callbacks.
  if (m_StoreController) return;
  onSuccessInit = std::move(_onSuccessInit);
  onFaultInit = std::move(_onFaultInit);
  onSuccessPurchase = std::move(_onSuccessPurchase);
  onFaultPurchase = std::move(_onFaultPurchase);

  pendingProduct.clear();
  StoreConfiguration configuration;
  configuration.publicKey = publicKey;
  for (const std::string& id : productIds) configuration.products.push_back({id, ProductKind::Consumable});
  Platform::Instance().store->Initialize(std::move(configuration), *this);
}

void Purchaser::OnInitialized(StoreController& controller, StoreExtensions& extensions) {
  m_StoreController = controller;
  m_StoreExtensionProvider = extensions;
  onSuccessInit();
}

void Purchaser::OnInitializeFailed(StoreFailure) { onFaultInit(); }

void Purchaser::BuyProductID(const std::string& productId, const std::string& developerPayload) {
  if (!IsInitialized()) return OnFaultPurchaseTemp({}, PurchaseFailure::PurchasesUnavailable);
  // Set before the store is asked, because OnPurchase reports a delivery only when this is true.
  // It stays true from then on.
  buyFlag = true;
  const StoreProduct product = GetProduct(productId).value_or(StoreProduct());
  if (!product.isAvailable) return OnFaultPurchaseTemp(product, PurchaseFailure::ProductUnavailable);
  if (Platform::Instance().isAndroid) {
    m_StoreController->Purchase(product, developerPayload);
  } else {
    m_StoreController->Purchase(product);
  }
}

std::optional<StoreProduct> Purchaser::GetProduct(const std::string& productId) const {
  return IsInitialized() ? m_StoreController->Find(productId) : std::nullopt;
}

std::vector<StoreProduct> Purchaser::GetPendingProducts() const {
  return IsInitialized() ? pendingProduct : std::vector<StoreProduct>();
}

bool Purchaser::ConfirmPendingPurchase(const StoreProduct& product) {
  if (!IsInitialized() || !Platform::Instance().isOnline) return false;
  m_StoreController->Confirm(product);
  UpdatePendingProduct(product, PurchaseAnswer::Complete);
  return true;
}

PurchaseAnswer Purchaser::OnPurchase(const StoreProduct& product) {
  // Listed before the callback runs, so the callback already finds it among the pending products.
  // A delivery from before the first purchase is only listed, not reported.
  UpdatePendingProduct(product, PurchaseAnswer::Pending);
  if (buyFlag) OnSuccessPurchaseTemp(product);
  return PurchaseAnswer::Pending;
}

void Purchaser::OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) {
  OnFaultPurchaseTemp(product, reason);
}

void Purchaser::UpdatePendingProduct(const StoreProduct& product, PurchaseAnswer result) {
  if (!product.HasReceipt()) return;
  // A transaction delivered again replaces its old entry: with A and B held, a second A leaves B,
  // A. With Complete the entry is only removed.
  std::erase_if(pendingProduct, [&](const StoreProduct& held) { return held.transactionId == product.transactionId; });
  if (result == PurchaseAnswer::Pending) pendingProduct.push_back(product);
}

}  // namespace urchin
