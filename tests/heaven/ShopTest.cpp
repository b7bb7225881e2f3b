/*
 * Buys tonics with cans through the shop's pages, then opens those pages under faulty replies. The
 * purchase tests compare the screen, the server and GrowthInfo, since a bought tonic has to arrive
 * in the field's own count. The name of the music tells which scene is in control after leaving.
 * Faults are queued with Peer().Next before the tap that sends the request.
 */
#include "framework/sound/SocialSound.h"
#include "heaven/ShopFixture.h"
#include "home/state/GrowthInfo.h"

namespace urchin::test {
namespace {

using ShopTest = ShopFixture;

TEST_F(ShopTest, ATonicBoughtFromHomeIsOnTheFieldAfterwards) {
  StartInShop(Player().WithMoney(7), "ItemShopButton");
  EXPECT_EQ(SocialSound::Instance().SoundName(), "shop");
  Node& tonic = *FindAll("ShopItemShopList").at(1);
  Tap(tonic.Find("Button"));
  TapText("いいえ");
  EXPECT_TRUE(Peer().Sent("product/buy_item").empty());

  Tap(tonic.Find("Button"));
  TapText("はい");
  EXPECT_TRUE(Shows("希望の品を購入したがぜよ！"));
  // 7 cans less the 2 that this row costs leave 5, on screen and on the server alike.
  EXPECT_EQ(CansShown(), "5");
  EXPECT_EQ(CansOnServer(), "5");
  CloseDialog();
  Tap("ShopItemShop/Return");
  Tap("ShopPage/Top/Return");
  EXPECT_TRUE(FindAll("ShopPage").empty());
  EXPECT_EQ(GrowthInfo::Instance().mamushi, 1);
  EXPECT_EQ(SocialSound::Instance().SoundName(), "main");
}

TEST_F(ShopTest, ATonicBoughtFromHeavenIsOnTheFieldAfterwards) {
  StartAtHome(Player().WithMoney(10).WithTickets(1));
  Tap("HeavenButton");
  EnterHub();
  Tap("ItemShopButton");
  Tap(FindAll("ShopItemShopList").at(2)->Find("Button"));
  TapText("はい");
  CloseDialog();
  // This row brings seven tonics for one purchase.
  EXPECT_EQ(GrowthInfo::Instance().mamushi, 7);
  Tap("ShopItemShop/Return");
  Tap("ShopPage/Top/Return");
  EXPECT_EQ(SocialSound::Instance().SoundName(), "heaven");
  Tap("Return");
  EXPECT_TRUE(Shows("×7"));
}

TEST_F(ShopTest, TheNoteIsATicketButNoTonic) {
  StartInShop(Player().WithMoney(7), "ItemShopButton");
  // The purchase goes through, and just the id in the reply is changed, so the tonic count must
  // follow the reply and not the tapped row.
  Peer().Next("product/buy_item", Answer::Edited([](const JsonValue& reply) { reply["item"].Set("id", "1"); }));
  Tap(FindAll("ShopItemShopList").at(1)->Find("Button"));
  TapText("はい");
  EXPECT_EQ(GrowthInfo::Instance().mamushi, 0);
}

TEST_F(ShopTest, APageThatCannotLoadLeavesItsOpenerWorking) {
  const struct {
    const char* button;
    const char* command;
    const char* key;
    const char* page;
  } kPages[] = {
      {"ItemShopButton", "product/items", "items", "ShopItemShop"},
      {"GachaButton", "gacha/top", "auras", "ShopGacha"},
      {"PaymentButton", "purchase/products", "list", "ShopPayment"},
  };
  StartAtHome(Player());
  Peer().Next("product/get_gods", Answer::Without("gods"));
  Tap("ShopButton");
  CloseDialog();
  EXPECT_TRUE(FindAll("ShopPage").empty());
  EXPECT_EQ(SocialSound::Instance().SoundName(), "main");

  EnterHub();
  for (const auto& page : kPages) {
    SCOPED_TRACE(page.page);
    // The hub is not reopened between faults, so each round also shows that the last failure left
    // its button, the advert and the banner in order.
    for (const Answer& fault : {Answer::CutOff(), Answer::Refusal("閉店"), Answer::Without(page.key)}) {
      Peer().Next(page.command, fault);
      Tap(page.button);
      CloseDialog();
      EXPECT_TRUE(FindAll(page.page).empty());
      EXPECT_TRUE(CanTap(page.button));
      EXPECT_TRUE(Shell().IsEnabledAd());
      EXPECT_TRUE(Visible("MenuBanner"));
    }
  }
}

}  // namespace
}  // namespace urchin::test
