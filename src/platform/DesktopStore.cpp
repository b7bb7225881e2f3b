/*
 * Keeps a purchase as a receipt file from the moment it is charged until it is confirmed. Purchase
 * opens a sheet whose end leads to Charge, which writes the file and hands the product to Deliver,
 * while a dismissal leads to Fail. If the listener answers Complete, the file is removed at once.
 * Otherwise it stays until Confirm, and each successful initialisation delivers it again.
 */
#include "platform/DesktopStore.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/JsonValue.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"
#include "engine/ui/Text.h"
#include "platform/AdSheet.h"

namespace urchin {
namespace {

namespace fs = std::filesystem;

struct Listing {
  std::string_view id;
  std::string_view title;
  std::string_view priceText;
};

constexpr Listing kListings[] = {
    {"unikan_5", "うに缶 5個", "￥120"},       {"unikan_22", "うに缶 22個", "￥480"},
    {"unikan_50", "うに缶 50個", "￥980"},     {"unikan_120", "うに缶 120個", "￥2,200"},
    {"unikan_300", "うに缶 300個", "￥4,900"},
};
// The result for an id outside the table. Describe compares its address, so such a product is not
// available.
constexpr Listing kUnlisted{"", "", "準備中"};
constexpr std::string_view kReceiptExtension = ".receipt";

const Listing& ListingOf(std::string_view id) {
  const Listing* listing = std::ranges::find(kListings, id, &Listing::id);
  return listing == std::end(kListings) ? kUnlisted : *listing;
}

fs::path Folder() { return Engine::Instance().DataFolder() / "store"; }

// The += joins the suffix to the file name without a separator, so stem() in OpenTransactions
// gives the transaction id back.
fs::path FileOf(const StoreProduct& product) { return (Folder() / product.transactionId) += kReceiptExtension; }

/// The time comes first, so that ids sort by age.
std::string NewTransactionId() {
  // The zero padding makes text order match time order: unpadded, ff would sort after 100. The
  // random half keeps apart two purchases made in the same tick.
  return fmt::format("{:016x}{:016x}", Engine::Instance().Now().ticks, Random::Cosmetic().Next());
}

std::string ReceiptFor(const StoreProduct& product, const std::optional<std::string>& developerPayload) {
  const JsonValue payload = JsonValue::MakeObject({{"productId", product.id}});
  if (developerPayload) payload.Set("developerPayload", *developerPayload);
  return JsonValue::MakeObject(
             {{"Store", "DesktopStandIn"}, {"TransactionID", product.transactionId}, {"Payload", payload.ToJson()}})
      .ToJson();
}

// Parses twice, because ReceiptFor stores the payload as JSON text inside the outer object.
std::string ProductIdIn(std::string_view receipt) {
  return JsonValue::Parse(JsonValue::Parse(receipt)["Payload"].Text())["productId"].Text();
}

}  // namespace

DesktopStore::DesktopStore() {
  std::error_code noFolderYet;
  // Passing an error code turns a folder that does not exist yet into an empty loop instead of an
  // exception.
  for (const fs::path& file : fs::directory_iterator(Folder(), noFolderYet)) {
    if (file.extension() != kDraftSuffix) continue;
    std::error_code error;
    fs::remove(file, error);
    if (error) LogError(fmt::format("The store cannot remove the unfinished {}: {}", file.string(), error.message()));
  }
}

void DesktopStore::Initialize(StoreConfiguration _configuration, StoreListener& _listener) {
  configuration = std::move(_configuration);
  listener = _listener;
  Engine::Instance().Post(Callback(this, &DesktopStore::FinishInitializing));
}

void DesktopStore::FinishInitializing() {
  if (!listener) return;
  if (initFailure) return listener->OnInitializeFailed(*initFailure);
  listener->OnInitialized(*this, extensions);
  // Comes after OnInitialized, so the listener has its controller before purchases arrive. The
  // loop runs over a finished list, so Deliver may remove files meanwhile.
  for (const StoreProduct& product : OpenTransactions()) Deliver(product);
}

std::optional<StoreProduct> DesktopStore::Find(const std::string& id) const {
  // An id that is configured but absent from kListings is still found, as an unavailable product.
  if (std::ranges::count(configuration.products, id, &StoreConfiguration::Entry::id) == 0) return std::nullopt;
  return Describe(id);
}

StoreProduct DesktopStore::Describe(const std::string& id) const {
  const Listing& listing = ListingOf(id);
  StoreProduct product;
  product.id = id;
  product.priceText = listing.priceText;
  product.isAvailable = &listing != &kUnlisted && !withdrawn.contains(id);
  return product;
}

void DesktopStore::Purchase(const StoreProduct& product, std::optional<std::string> developerPayload) {
  Node& layer = OpenPlatformLayer("Purchase");
  layer.Find<Text>("Sheet/TitleText").SetText(std::string(ListingOf(product.id).title));
  layer.Find<Text>("Sheet/PriceText").SetText(product.priceText);
  AdSheet& sheet = layer.Get<AdSheet>();
  // The sheet lets just one of these two notices through, so a purchase goes on to either Charge
  // or Fail.
  sheet.onFinished = Callback(this, &DesktopStore::Charge, product, std::move(developerPayload));
  sheet.onDismissed = Callback(this, &DesktopStore::Fail, product, PurchaseFailure::Cancelled);
}

// Works on its own copy of the product, which gains the transaction id and receipt here. The file
// is written before Deliver, so if the process ends in between, the purchase is delivered after
// the next initialisation.
void DesktopStore::Charge(StoreProduct product, const std::optional<std::string>& developerPayload) {
  if (purchaseFailure) return Fail(product, *purchaseFailure);
  product.transactionId = NewTransactionId();
  product.receipt = ReceiptFor(product, developerPayload);
  try {
    WriteFileAtomically(FileOf(product), product.receipt);
  } catch (const std::exception& error) {
    LogError(fmt::format("The store cannot record a purchase: {}", error.what()));
    // Describe builds the product afresh, without the id and receipt set above, since no recorded
    // transaction stands behind them.
    return Fail(Describe(product.id), PurchaseFailure::Other);
  }
  Deliver(product);
}

void DesktopStore::Deliver(const StoreProduct& product) {
  // With no listener, or with a Pending answer, the receipt file stays.
  if (listener && listener->OnPurchase(product) == PurchaseAnswer::Complete) Confirm(product);
}

void DesktopStore::Fail(const StoreProduct& product, PurchaseFailure reason) {
  if (listener) listener->OnPurchaseFailed(product, reason);
}

void DesktopStore::Confirm(const StoreProduct& product) {
  // A file that stays is only delivered once more, which the server takes as a repeat.
  std::error_code error;
  fs::remove(FileOf(product), error);
  if (error) LogError(fmt::format("The store cannot close a transaction: {}", error.message()));
}

std::vector<StoreProduct> DesktopStore::OpenTransactions() const {
  std::vector<StoreProduct> open;
  std::error_code noFolderYet;
  for (const fs::path& file : fs::directory_iterator(Folder(), noFolderYet)) {
    if (file.extension() != kReceiptExtension) continue;
    try {
      const std::string receipt = ReadFile(file).value_or("");
      // The id is parsed before emplace_back runs, so a damaged receipt leaves no half-filled
      // entry in the list.
      StoreProduct& product = open.emplace_back(Describe(ProductIdIn(receipt)));
      product.receipt = receipt;
      product.transactionId = file.stem();
    } catch (const JsonError& error) {
      LogError(fmt::format("The store passes over the damaged {}: {}", file.string(), error.what()));
    }
  }
  // Directory iteration has no fixed order; the ids begin with the time, so this puts the oldest
  // first.
  std::ranges::sort(open, {}, &StoreProduct::transactionId);
  return open;
}

}  // namespace urchin
