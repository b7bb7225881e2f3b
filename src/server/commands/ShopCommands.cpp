// The item shop, the note trade and the currency packs.

#include <algorithm>
#include <nlohmann/json.hpp>

#include "server/commands/Records.h"
#include "server/core/Calendar.h"
#include "server/rules/Rewards.h"

namespace urchin::server {
namespace {

// A receipt's "Store" must equal this exactly, case included.
constexpr std::string_view kStandInStore = "DesktopStandIn";
constexpr size_t kTransactionIdDigits = 32;

// The day number modulo the number of offers picks the row, so the table's order is the rotation:
// with 5 offers, day 12 gives index 2. An empty table would mean a remainder by zero; CheckShop
// reports one.
const Offer& GodOfTheDay(const Request& request) {
  const std::vector<Offer>& offers = request.content.dailyGods.rows;
  return offers[static_cast<size_t>(DayOf(request.now)) % offers.size()];
}

Json OfferRecord(const Content& content, const Offer& offer, const char* idKey, const char* priceKey) {
  Json record = GoodRecord(content, offer.good);
  record[idKey] = offer.id;
  record[priceKey] = offer.price;
  return record;
}

// The offer's good.id is looked up among the gods whatever the good's type, so the daily table
// must sell gods.
Json GetGodOnSale(Request& request) {
  return {{"gods", GodRecord(request.content.gods.At(GodOfTheDay(request).good.id))}};
}

Json GetProducts(Request& request) {
  Json items = Json::array();
  // The god shares one list and one id key with the ordinary products, so their ids must not
  // overlap.
  items.push_back(OfferRecord(request.content, GodOfTheDay(request), "product_id", "price"));
  for (const Offer& offer : request.content.products) {
    items.push_back(OfferRecord(request.content, offer, "product_id", "price"));
  }
  return {{"items", std::move(items)}};
}

Json BuyProduct(Request& request) {
  const Content& content = request.content;
  const int id = request.args.Int("id");
  const Offer& god = GodOfTheDay(request);
  // Another day's god gets its own message; an id in neither table goes on to Requested below.
  if (id != god.id && content.dailyGods.Find(id)) throw Refusal("その神さまは、本日はお休みだ。");
  const Offer& offer = id == god.id ? god : content.products.Requested(id);
  // Too little money is an ordinary reply, not a Refusal, and it leaves before anything is
  // granted.
  if (!request.Player().TryTake(Money(offer.price))) return {{"has_money", false}};
  // The item described is the good that Grant returns, not the one in the offer.
  return {{"has_money", true}, {"item", GoodRecord(content, Grant(content, request.Player(), offer.good))}};
}

Json GetTrades(Request& request) {
  Json reply = {{"ticket_count", request.Player().Count(GoodType::Ticket, kNoteTicket)}};
  for (const Offer& offer : request.content.trades) {
    // The first push_back turns the null under "trades" into an array, so with no trades the key
    // would be missing. CheckShop reports an empty trade table.
    reply["trades"].push_back(OfferRecord(request.content, offer, "trade_id", "cost"));
  }
  return reply;
}

Json Trade(Request& request) {
  const Offer& offer = request.content.trades.Requested(request.args.Int("trade_id"));
  // The result is not looked at, so a player short of tickets has to be stopped by an exception
  // before the Grant.
  Charge(request.content, request.Player(), {GoodType::Ticket, kNoteTicket, offer.price});
  Grant(request.content, request.Player(), offer.good);
  return Json::object();
}

Json GetPacks(Request& request) {
  Json list = Json::array();
  for (const Pack& pack : request.content.packs) {
    list.push_back({{"product_id", pack.productId},
                    {"name", pack.name},
                    {"description", pack.description},
                    {"filename", pack.filename}});
  }
  return {{"list", std::move(list)}};
}

/// The text under a key of a JSON object that is given as text; empty if there is no such thing.
std::string TextAt(std::string_view objectText, const char* key) {
  // With exceptions off, malformed text becomes a discarded value, and find on anything but an
  // object gives end(). Broken input therefore ends as empty text, not as an error.
  const Json object = Json::parse(objectText, nullptr, /*allow_exceptions=*/false);
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

// The length test also turns away the empty text that TextAt gives for a missing field, which the
// search for a wrong character alone would let through.
bool IsTransactionId(std::string_view text) {
  return text.size() == kTransactionIdDigits &&
         text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

/// The client resends a receipt until it has seen a success, so a repeat succeeds too but is not credited again.
Json CreditReceipt(Request& request) {
  const std::string_view receipt = request.args.Text("receipt");
  const std::string transactionId = TextAt(receipt, "TransactionID");
  // "Payload" is JSON text held as a string inside the receipt's JSON, hence the two nested calls.
  const auto pack =
      std::ranges::find(request.content.packs, TextAt(TextAt(receipt, "Payload"), "productId"), &Pack::productId);
  if (TextAt(receipt, "Store") != kStandInStore || !IsTransactionId(transactionId) ||
      pack == request.content.packs.end()) {
    throw Refusal("このレシートは確認できませんでした。");
  }
  // Recording comes first and its answer decides the credit. Granting before it would pay out
  // again on each resend.
  if (request.accounts.RecordReceipt(transactionId, request.Player().Key(), pack->productId)) {
    Grant(request.content, request.Player(), Money(pack->cans));
  }
  return Json::object();
}

}  // namespace

// Entries with just a path and a handler take the defaults of Command for the rest. Buying an item
// sends the badges alone, so its reply has no balance.
std::vector<Command> ShopCommands() {
  return {
      {"product/get_gods", GetGodOnSale},
      {"product/items", GetProducts},
      {"product/buy_item", BuyProduct, Holdings::Changed, kBadgesOnly},
      {"trade/gets", GetTrades},
      {"trade/exec", Trade, Holdings::Changed, kAllSharedKeys},
      {"purchase/products", GetPacks},
      {"purchase/payment", CreditReceipt, Holdings::Changed, kAllSharedKeys},
  };
}

}  // namespace urchin::server
