#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace urchin {

enum class ProductKind { Consumable };

enum class StoreFailure { PurchasesUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailure {
  PurchasesUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  Cancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Other,
};

/// A listener's answer to a purchase. A pending one stays open in the store until it is confirmed.
enum class PurchaseAnswer { Complete, Pending };

/// Something the store sells. Once bought, it also carries the transaction.
struct StoreProduct {
  bool HasReceipt() const { return !receipt.empty(); }

  std::string id;
  std::string priceText;  ///< In the player's language and currency.
  bool isAvailable = false;
  std::string receipt;
  std::string transactionId;
};

struct StoreConfiguration {
  struct Entry {
    std::string id;
    ProductKind kind;
  };

  std::string publicKey;
  std::vector<Entry> products;
};

/// What an initialised store can be asked.
class StoreController : public Object {
 public:
  /// Nothing for an id that was not configured.
  virtual std::optional<StoreProduct> Find(const std::string& id) const = 0;
  /// Ends in one call of the listener: a purchase to process, or a failure.
  virtual void Purchase(const StoreProduct& product, std::optional<std::string> developerPayload = {}) = 0;
  /// Closes the product's transaction for good.
  virtual void Confirm(const StoreProduct& product) = 0;
};

/// The door to what only one make of store offers. The game uses none of it.
class StoreExtensions : public Object {};

/// Hears from the store, at the start of a frame and for as long as it lives.
class StoreListener : public Object {
 public:
  virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
  virtual void OnInitializeFailed(StoreFailure reason) = 0;
  virtual PurchaseAnswer OnPurchase(const StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) = 0;
};

/// The platform's store, in which packs of cans are paid for.
class Store {
 public:
  virtual ~Store() = default;

  /// After a success, every transaction that is still open is delivered again.
  virtual void Initialize(StoreConfiguration configuration, StoreListener& listener) = 0;
};

}  // namespace urchin
