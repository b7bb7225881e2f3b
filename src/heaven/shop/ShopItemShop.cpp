/*
 * Lists the goods that the server offers and buys the one that the player confirms. Init requests
 * the list, and OnSuccessGetItems keeps it in itemsData and makes one row for each entry. A tap
 * stores the chosen id and price, Buy sends the id, and OnSuccessBuy takes the stored price off
 * the can count. The cans, the offer of packs and the way back come from CanShop.
 */
#include "heaven/shop/ShopItemShop.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "framework/shell/SocialInfo.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/Alert.h"
#include "framework/ui/PrefabManager.h"
#include "heaven/shop/ShopRow.h"
#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

// Both fields have to match, because an id of "2" under another type is a different item.
bool IsViperTonic(const JsonValue& item) { return item["type"].Text() == "ticket" && item["id"].Text() == "2"; }

}  // namespace

URCHIN_COMPONENT(ShopItemShop);

void ShopItemShop::Bind(Binder<ShopItemShop>& bind) {
  bind.Field("scroll", &ShopItemShop::scroll)
      .Field("emptyNote", &ShopItemShop::emptyNote)
      .Field("unikanText", &ShopItemShop::moneyText)
      .Handler("OnClickReturnButton", &ShopItemShop::OnClickReturnButton);
}

void ShopItemShop::Init(Action _onCompleteLoadPage, Action _onReturn) {
  onCompleteLoadPage = std::move(_onCompleteLoadPage);
  onReturn = std::move(_onReturn);
  // A failed request takes the same path as the back button: the opener hears onReturn, and the
  // page destroys itself.
  SocialInfo::Instance().ServiceWithLoading("product/items", {}, Callback(this, &ShopItemShop::OnSuccessGetItems),
                                            Callback(this, &ShopItemShop::OnClickReturnButton));
}

void ShopItemShop::OnSuccessGetItems(const JsonValue& result) {
  itemsData = result["items"];  // First, so that a reply without goods fails before the page comes into view.
  onCompleteLoadPage();
  for (int i = 0; i < itemsData.Count(); ++i) {
    // The row's handler carries just the index, so itemsData has to keep its order for as long as
    // the rows exist.
    ShopRow(itemsData[i])
        .Fill(Instantiate(PrefabManager::ShopItemShopList(), *scroll), "うに缶×" + itemsData[i]["price"].Text(),
              pictures, Callback(this, &ShopItemShop::OnClickItem, i));
  }
  emptyNote->SetActive(itemsData.Count() == 0);
  ShowMoney();
  pictures.Start();
}

// Price and id are stored before the question is asked, since neither Buy nor OnSuccessBuy
// receives the index.
void ShopItemShop::OnClickItem(int index) {
  price = itemsData[index]["price"].Int();
  id = itemsData[index]["product_id"].Text();
  Alert::ShowSpendingConfirm("この庶民アイテムが欲しいと申すのか？", "はい", "いいえ",
                             Callback(this, &ShopItemShop::Buy));
}

void ShopItemShop::Buy() {
  SocialInfo::Instance().ServiceWithLoading("product/buy_item", {{"id", id}},
                                            Callback(this, &ShopItemShop::OnSuccessBuy));
}

void ShopItemShop::OnSuccessBuy(const JsonValue& result) {
  // An unpaid reply has to leave before Spend, or the count would drop for goods that were not
  // delivered.
  if (!IsPaid(result)) return OfferPayment();
  Spend(price);
  // Counted also away from home, where the field shows it when it next starts.
  if (const JsonValue item = result["item"]; IsViperTonic(item)) GrowthInfo::Instance().addMamushi(item["count"].Int());
  SocialSound::Instance().PlaySe("get");
  Alert::Show("希望の品を購入したがぜよ！");
}

}  // namespace urchin
