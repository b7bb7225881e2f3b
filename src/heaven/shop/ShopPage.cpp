/*
 * Runs the shop's front page and opens one of three shops from it. Init asks the server for the
 * god on sale, and the reply fills the page and lets the opener show it. Each shop button goes
 * through OpenShop, which builds the shop off to the side. OnCompleteLoadShop then hides top and
 * moves the shop to the centre, and the return handlers bring top back. The member page links
 * these steps, so it has to point at the shop that is loading.
 */
#include "heaven/shop/ShopPage.h"

#include "engine/scene/Binder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/data/ImageLoader.h"
#include "framework/scenes/PageManager.h"
#include "framework/shell/SocialInfo.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/PrefabManager.h"
#include "heaven/gacha/ShopGacha.h"
#include "heaven/purchase/ShopPayment.h"
#include "heaven/shop/ShopItemShop.h"

namespace urchin {
namespace {

// Where a shop waits, out of view, for its data.
constexpr float kWaitingX = 1000;
constexpr float kItemShopWaitingX = 10'000;

// Shows the god's picture at its own size, where the rows of the shops fit theirs to a fixed one.
void OnCompleteLoadImage(RawImage& image) { image.SetNativeSize(); }

}  // namespace

URCHIN_COMPONENT(ShopPage);

void ShopPage::Bind(Binder<ShopPage>& bind) {
  bind.Field("top", &ShopPage::top)
      .Field("main", &ShopPage::main)
      .Field("image", &ShopPage::image)
      .Field("godsText", &ShopPage::godsText)
      .Handler("OnClickReturnButton", &ShopPage::OnClickReturnButton)
      .Handler("OnClickItemShopButton", &ShopPage::OnClickItemShopButton)
      .Handler("OnClickGachaButton", &ShopPage::OnClickGachaButton)
      .Handler("OnClickPaymentButton", &ShopPage::OnClickPaymentButton);
}

void ShopPage::Init(Action _onCompleteLoad, Action _onReturn) {
  SocialSound::Instance().Play("shop");
  OnCompleteLoad = std::move(_onCompleteLoad);
  onReturn = std::move(_onReturn);
  SocialInfo::Instance().ServiceWithLoading("product/get_gods", {}, Callback(this, &ShopPage::OnSuccess),
                                            Callback(this, &ShopPage::OnAbort));
}

void ShopPage::OnSuccess(const JsonValue& result) {
  const JsonValue gods = result["gods"];
  godsText->SetText(gods["name"].Text() + "販売中");
  image->Load(gods["filename"].Text(), OnCompleteLoadImage);
  OnCompleteLoad();
  SocialInfo::Instance().ShowMyAd();
}

// Does not hide the ad as OnClickReturnButton does, because OnSuccess is what shows it and has not
// finished when the request fails.
void ShopPage::OnAbort() {
  onReturn();
  node().Destroy();
}

void ShopPage::OnClickReturnButton() {
  SocialInfo::Instance().HideMyAd();
  onReturn();
  PageManager::Instance().HidePage(node());
}

// top stays in view until the shop reports that it has loaded. A shop that fails calls the return
// handler instead, which finds top still active.
void ShopPage::OnClickItemShopButton() {
  OpenShop(PrefabManager::ShopItemShop(), kItemShopWaitingX)
      .Get<ShopItemShop>()
      .Init(Callback(this, &ShopPage::OnCompleteLoadShop), Callback(this, &ShopPage::OnReturnFromShop));
}

void ShopPage::OnClickGachaButton() {
  // ShopGacha takes its callbacks in the opposite order to the other two shops: the return first,
  // then the completed load. Swapped, they would hide top on the way back.
  OpenShop(PrefabManager::ShopGacha(), kWaitingX)
      .Get<ShopGacha>()
      .Init(Callback(this, &ShopPage::OnReturnFromGacha), Callback(this, &ShopPage::OnCompleteLoadShop));
}

void ShopPage::OnClickPaymentButton() {
  OpenShop(PrefabManager::ShopPayment(), kWaitingX)
      .Get<ShopPayment>()
      .Init(Callback(this, &ShopPage::OnCompleteLoadShop), Callback(this, &ShopPage::OnReturnFromShop));
}

// The position is set before the caller runs Init, so that the later move to the centre is the
// last one.
Node& ShopPage::OpenShop(const Prefab& prefab, float waitingX) {
  page = Instantiate(prefab, *main);
  page->position = {waitingX, 0};
  return *page;
}

void ShopPage::OnCompleteLoadShop() {
  top->SetActive(false);
  page->position = {};
}

void ShopPage::OnReturnFromShop() { top->SetActive(true); }

// Returning from the gacha also has to show the ad again, which the other two shops do not need
// from this page.
void ShopPage::OnReturnFromGacha() {
  SocialInfo::Instance().ShowMyAd();
  OnReturnFromShop();
}

}  // namespace urchin
