#pragma once

#include <filesystem>
#include <set>

#include "platform/Store.h"

namespace urchin {

/// A store that takes no money and reaches no outside service. Each open transaction is a file in the data folder,
/// written before the game hears of it, so that no purchase is lost with the process.
class DesktopStore : public Store, public StoreController {
 public:
  /// Drops the receipts that a killed game left half written: the game never heard of them.
  DesktopStore();

  void Initialize(StoreConfiguration _configuration, StoreListener& _listener) override;

  std::optional<StoreProduct> Find(const std::string& id) const override;
  void Purchase(const StoreProduct& product, std::optional<std::string> developerPayload) override;
  void Confirm(const StoreProduct& product) override;

  /// Oldest first.
  std::vector<StoreProduct> OpenTransactions() const;

  std::optional<StoreFailure> initFailure;         ///< Makes the initialisation fail.
  std::optional<PurchaseFailure> purchaseFailure;  ///< Makes a purchase fail once the player has agreed to it.
  std::set<std::string> withdrawn;                 ///< Products that cannot be bought just now.

 private:
  void FinishInitializing();
  void Charge(StoreProduct product, const std::optional<std::string>& developerPayload);
  void Deliver(const StoreProduct& product);
  void Fail(const StoreProduct& product, PurchaseFailure reason);
  StoreProduct Describe(const std::string& id) const;

  StoreConfiguration configuration;
  StoreExtensions extensions;
  Ref<StoreListener> listener;
};

}  // namespace urchin
