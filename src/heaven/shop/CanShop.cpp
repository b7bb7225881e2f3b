/*
 * Keeps the can count of a selling page in step with SocialInfo and handles the detour to the pack
 * page. A derived page passes the server's reply to IsPaid, then calls either Spend or
 * OfferPayment. GoToPayment builds the pack page out of view, and the two swap places once it has
 * loaded.
 */
#include "heaven/shop/CanShop.h"

#include "engine/core/Numbers.h"
#include "engine/ui/Text.h"
#include "framework/scenes/PageManager.h"
#include "framework/shell/SocialInfo.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/Alert.h"
#include "framework/ui/PrefabManager.h"
#include "heaven/purchase/ShopPayment.h"

namespace urchin {

// The comparison is on text: "0" means too few cans, and other values count as paid.
bool CanShop::IsPaid(const JsonValue& result) { return result["has_money"].Text() != "0"; }

void CanShop::OfferPayment() {
  SocialSound::Instance().PlaySe("failed");
  Alert::ShowConfirm("ほう、缶がないにも関わらず購入だと？このタワケがー！購入しとくか？", "はい", "いいえ",
                     Callback(this, &CanShop::GoToPayment));
}

void CanShop::Spend(int price) {
  int& money = SocialInfo::Instance().Money;
  // The subtraction runs in 64 bits so that it cannot overflow, and Saturate brings it back to
  // int. 500 cans less a price of 120 leave 380.
  money = Saturate<int>(int64_t{money} - price);
  ShowMoney();
}

void CanShop::ShowMoney() { moneyText->SetText(std::to_string(SocialInfo::Instance().Money)); }

void CanShop::OnClickReturnButton() {
  onReturn();
  node().Destroy();
}

void CanShop::GoToPayment() {
  payment = PageManager::BuildOutOfView(PrefabManager::ShopPayment(), *SocialInfo::Instance().frontCanvas);
  payment->Get<ShopPayment>().Init(Callback(this, &CanShop::OnCompleteLoadPayment),
                                   Callback(this, &CanShop::OnReturnFromPayment));
}

void CanShop::OnCompleteLoadPayment() {
  node().SetActive(false);
  payment->position = {};
}

// The count is drawn again because packs may have been bought meanwhile. If the pack page failed
// to load, this page was never hidden and stays as it is.
void CanShop::OnReturnFromPayment() {
  node().SetActive(true);
  ShowMoney();
}

}  // namespace urchin
