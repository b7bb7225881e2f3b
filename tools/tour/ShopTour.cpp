/*
 * Walks the shop, its payments and the gacha, with both real and prepared server replies.
 * EnterShop brings a seeded player to the shop hub, Draw follows one draw animation through its
 * acts, and Emptied clears lists in a reply. Prepared replies are queued before the tap that
 * requests them, and the gacha notice is opened directly from its template.
 */
#include <fmt/format.h>

#include "framework/ui/PrefabManager.h"
#include "heaven/gacha/GachaInfo.h"
#include "tour/Tour.h"

namespace urchin::test {
namespace {

void EnterShop(Tour& tour, const PlayerSeed& player) {
  tour.StartAtHome(player);
  tour.Tap("ShopButton");
  tour.CloseDialog();
}

/// Taps a draw button and takes a picture of each act of the animation.
void Draw(Tour& tour, const char* button, const char* topic) {
  tour.TapAt(tour.CentreOf(tour.Find(button)));
  // The animation may start some time after the tap, so the frame counts below begin only once its
  // node exists.
  tour.WaitUntil([&] { return !tour.FindAll("GachaAnimation").empty(); });
  for (const char* act : {"1-rummage", "2-throw", "3-flight", "4-glow", "5-burst"}) {
    // The second act gets 58 frames and the others 38, which puts the pictures at frames 38, 96,
    // 134, 172 and 210. A change to one count moves every later picture.
    tour.Step(act[0] == '2' ? 58 : 38);
    tour.Shot(fmt::format("{}-{}", topic, act));
  }
  tour.Wait(2.5f);
}

// The closure owns the keys, since the edit runs when the reply is made and not during this call.
Answer Emptied(std::vector<std::string> keys) {
  return Answer::Edited([keys = std::move(keys)](const JsonValue& reply) {
    for (const std::string& key : keys) reply[key].Clear();
  });
}

}  // namespace

TOUR(Shop) {
  EnterShop(*this, Player());
  Shot("shop-hub");
  Tap("ItemShopButton");
  Shot("shop-items");
  Wheel({0, 0}, -30);
  Wait(1);
  Shot("shop-items-end");
  Tap("ShopItemShopList/Button");
  Shot("shop-items-question");
  TapText("はい");
  Shot("shop-short-of-cans");
  TapText("はい");
  Shot("shop-packs");
  Tap("RuleButton");
  Shot("shop-payment-rules");
  Tap("PaymentRule/Return");
  Tap("ShopPaymentList/Button");
  Shot("shop-terms-notice");
  CloseDialog();
  Shot("shop-store-sheet");
  // Cuts off two replies, so the purchase is made but stays unreported. Going back to the payments
  // then offers the pending receipt, and this time the request gets through.
  Peer().Next("purchase/payment", Answer::CutOff(), 2);
  Tap("BuyButton");
  CloseDialog();
  CloseDialog();
  Tap("ShopPayment/Return");
  Tap("ShopItemShop/Return");
  Tap("PaymentButton");
  Shot("shop-pending-receipt");
  TapText("はい");
  Tap("ShopPayment/Return");
  Peer().Next("product/items", Emptied({"items"}));
  Tap("ItemShopButton");
  Shot("shop-items-empty");
}

TOUR(Gacha) {
  EnterShop(*this, Player().WithMoney(1234).WithSummon(1).WithSummon(2).WithSummon(3).WithSummon(4).WithSummon(5));
  Tap("GachaButton");
  Shot("gacha-summon");
  Tap("LeftArrow");
  Wait(0.3f);
  Shot("gacha-aura");
  Tap("Detail");
  Shot("gacha-card");
  Tap("Return");
  Tap("ProbabilityButton");
  Shot("gacha-odds");
  Tap("GachaProbability/Return");

  Draw(*this, "ShopGacha/GachaButton", "gacha-one");
  Shot("gacha-one-result");
  // The result of a draw can vary, so the notice about a duplicate is closed only if it came up.
  if (Shows("ダブって")) CloseDialog();
  Tap("GachaResult/Return");
  Draw(*this, "Gacha10Button", "gacha-ten");
  Shot("gacha-ten-result");
  Tap("GachaResult10/Return");

  // Takes a real summon from the server and wraps it in a handmade draw result, so the note
  // screens appear whatever a draw would have given.
  const JsonValue summon = AskServer("gacha/top")["summons"][0];
  Peer().Next("gacha/exec",
              Answer::Json(JsonValue::MakeObject({{"has_money", "1"}, {"type", "2"}, {"result", summon}}).ToJson()));
  Tap("ShopGacha/GachaButton");
  Wait(5);
  Shot("gacha-note-notice");
  CloseDialog();
  Shot("gacha-note");
  Tap("GachaResult/Return");

  Tap("ShopGacha/Return");
  Peer().Next("gacha/top", Emptied({"summons", "auras"}));
  Tap("GachaButton");
  Shot("gacha-empty");
}

TOUR(GachaNotice) {
  StartAtHome(Player());
  Open<GachaInfo>(PrefabManager::GachaInfo()).Init(AskServer("gacha/top"), {});
  Settle();
  Shot("gacha-notice");
}

}  // namespace urchin::test
