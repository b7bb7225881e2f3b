/*
 * Runs the heaven scene: it asks the server for the scene's state, fills in the share text, the
 * video filter and the goods pictures, and then answers the buttons. A sub-page is first built out
 * of view by Park and brought in by ShowPage, either at once or when the page reports that it has
 * loaded. While a page is up the filter is active, and the callback given to that page lifts it
 * again. The video takes a longer path: a confirmation, the ad, a report to the server, then the
 * quest message.
 */
#include "heaven/HeavenController.h"

#include <fmt/format.h>

#include <array>

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "framework/data/ImageLoader.h"
#include "framework/scenes/PageManager.h"
#include "framework/shell/SocialInfo.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/Alert.h"
#include "framework/ui/PrefabManager.h"
#include "framework/ui/QlButton.h"
#include "heaven/TradePage.h"
#include "heaven/lab/LabPage.h"
#include "heaven/share/SharePage.h"
#include "heaven/shop/ShopPage.h"

namespace urchin {
namespace {

// Picks the message by how far the daily quest has come. A goal of 0 means that it was fulfilled
// earlier, so it is tested first; otherwise `watched >= goal` would hold for it too. With a goal
// of 5 and 3 watched, the text says that 2 are left. The subtraction is done in 64 bits so that it
// cannot overflow int.
std::string DailyQuestMessage(int goal, int watched) {
  if (goal == 0) return "本日のデイリークエストはすでに達成済みだ";
  if (watched >= goal) return "デイリークエスト達成だ";
  return fmt::format("あと{}回でデイリークエスト達成だ", int64_t{goal} - watched);
}

// Looks up the attribute by its number, so 2 gives "雷". A number outside 0 to 4 gives an empty
// text instead of reading past the table.
std::string_view AttributeName(int attribute) {
  constexpr std::array<std::string_view, 5> kNames = {"火", "水", "雷", "光", "闇"};
  return attribute >= 0 && attribute < std::ssize(kNames) ? kNames[attribute] : "";
}

}  // namespace

URCHIN_COMPONENT(HeavenController);

void HeavenController::Bind(Binder<HeavenController>& bind) {
  bind.Inherit<BaseController>()
      .Field("filter", &HeavenController::filter)
      .Field("shareText", &HeavenController::shareText)
      .Field("shareButton", &HeavenController::shareButton)
      .Field("movieButtonFilter", &HeavenController::movieButtonFilter)
      .Field("materials", &HeavenController::materials)
      .Handler("OnClickShopButton", &HeavenController::OnClickShopButton)
      .Handler("OnClickShareButton", &HeavenController::OnClickShareButton)
      .Handler("OnClickLabButton", &HeavenController::OnClickLabButton)
      .Handler("OnClickTradeButton", &HeavenController::OnClickTradeButton)
      .Handler("OnClickUnitubeButton", &HeavenController::OnClickUnitubeButton)
      .Handler("OnClickGachaButton", &HeavenController::OnClickGachaButton)
      .Handler("OnClickReturnButton", &HeavenController::OnClickReturnButton);
}

// Only starts the request; the scene is filled and the scene change ended in OnSuccess.
void HeavenController::Initialize() {
  SocialSound::Instance().Play("heaven");
  filter->SetActive(false);
  SocialInfo::Instance().ServiceForScene("top/heaven", {}, Callback(this, &HeavenController::OnSuccess));
}

void HeavenController::OnSuccess(const JsonValue& _result) {
  SocialInfo::Instance().StopLoading();
  // Kept because the share page is given this record later, when its button is clicked.
  shareData = _result["share"];
  SetMovieEnabled(_result["enable_movie"].Text() == "1");
  // Only the text "0" leaves sharing open and shows the name; any other text counts as already
  // shared.
  if (_result["has_share"].Text() == "0") {
    shareText->SetText(shareData["name"].Text());
  } else {
    ShowShared();
  }
  PageManager::Instance().ExecuteEndChangeScene();

  const JsonValue goods = _result["materials"];
  // The picture slots are fixed by the scene while the server decides the number of goods, so the
  // smaller count rules: with 5 goods and 3 slots, the first 3 are loaded; with 2 goods, the third
  // slot is left alone.
  const int shown = std::min(goods.Count(), static_cast<int>(materials.size()));
  for (int i = 0; i < shown; ++i) materials[i]->Load(goods[i]["filename"].Text());
}

// Serves both a share found on entry and one just made on the share page, so the two look the
// same.
void HeavenController::ShowShared() {
  shareText->SetText("シェア済み");
  shareButton->SetEnabled(false);
}

// Keeps the flag that OnClickUnitubeButton tests and the filter over the button in step; change
// them only through here.
void HeavenController::SetMovieEnabled(bool isEnabled) {
  enabled_movie = isEnabled;
  movieButtonFilter->SetActive(!isEnabled);
}

// Replaces `page`, which ShowPage reads, so a page has to be parked before ShowPage is called.
Node& HeavenController::Park(const Prefab& prefab) {
  page = PageManager::BuildOutOfView(prefab, *SocialInfo::Instance().frontCanvas);
  return *page;
}

void HeavenController::ShowPage() {
  filter->SetActive(true);
  PageManager::Instance().ShowPage(*page);
}

// The page is shown by OnCompleteLoadShop and not here. The load callback goes first and the
// return callback second, the reverse of the trade page's order.
void HeavenController::OnClickShopButton() {
  Park(PrefabManager::ShopPage())
      .Get<ShopPage>()
      .Init(Callback(this, &HeavenController::OnCompleteLoadShop), Callback(this, &HeavenController::OnReturnFomShop));
}

// Besides lifting the filter, this plays "heaven" again, which the returns from the other pages do
// not do.
void HeavenController::OnReturnFomShop() {
  SocialSound::Instance().Play("heaven");
  filter->SetActive(false);
}

void HeavenController::OnClickShareButton() {
  Park(PrefabManager::SharePage())
      .Get<SharePage>()
      .Init(shareData, Callback(this, &HeavenController::OnReturnFromShare));
  ShowPage();
}

void HeavenController::OnReturnFromShare(bool _hasShare) {
  filter->SetActive(false);
  // Coming back without having shared leaves the button usable, so the player can open the page
  // again.
  if (_hasShare) ShowShared();
}

// The banner is hidden while the lab is open; OnReturnFromLab has to bring it back.
void HeavenController::OnClickLabButton() {
  SocialInfo::Instance().HideBanner();
  Park(PrefabManager::LabPage()).Get<LabPage>().Init(Callback(this, &HeavenController::OnReturnFromLab));
  ShowPage();
}

void HeavenController::OnReturnFromLab() {
  SocialInfo::Instance().ShowBanner();
  filter->SetActive(false);
}

// Here the return callback comes first. ShowPage waits for OnCompleteLoadTrade, so the page stays
// out of view until its list has arrived.
void HeavenController::OnClickTradeButton() {
  Park(PrefabManager::TradePage())
      .Get<TradePage>()
      .Init(Callback(this, &HeavenController::OnReturnFromTrade),
            Callback(this, &HeavenController::OnCompleteLoadTrade));
}

void HeavenController::OnReturnFromTrade() { filter->SetActive(false); }

void HeavenController::OnClickUnitubeButton() {
  // The flag comes from the server on entry and is cleared after a video. Nothing in this class
  // sets it again until the scene's data is fetched anew.
  if (!enabled_movie) return Alert::Show("うにチューブの視聴は１５分に１回だ");
  Alert::ShowConfirm("うにチューブをみるか？", "はい", "いいえ", Callback(this, &HeavenController::ShowAd));
}

void HeavenController::ShowAd() {
  SocialInfo::Instance().ShowVideoAd(Callback(this, &HeavenController::OnCompleteShowAd));
}

// Runs when the ad is over. The view is reported to the server, and only its answer closes the
// button and tells the quest's progress.
void HeavenController::OnCompleteShowAd() {
  SocialInfo::Instance().ServiceWithLoading("user/show_ad", {}, Callback(this, &HeavenController::OnSuccessShowAd));
}

void HeavenController::OnSuccessShowAd(const JsonValue& _result) {
  // Closed here without asking the server again, so a second video cannot be started from this
  // scene right away.
  SetMovieEnabled(false);
  const JsonValue quest = _result["quest"];
  // "reach_count" is the goal and "val" the number watched so far; swapping them would turn the
  // message round.
  Alert::Show(DailyQuestMessage(quest["reach_count"].Int(), quest["val"].Int()));
}

void HeavenController::OnClickGachaButton() {
  SocialInfo::Instance().ServiceWithLoading("gacha/exec_aura", {}, Callback(this, &HeavenController::OnSuccessGacha));
}

void HeavenController::OnSuccessGacha(const JsonValue& _result) {
  if (_result["has_money"].Text() == "0") {
    return Alert::Show("うに缶が足りません。\nうに缶を購入しますか？\n的なのを出したい。");
  }
  const JsonValue aura = _result["aura"];
  // The values are shown as the server's own text; only the attribute is a number to look up, and
  // an unknown one leaves its place blank.
  Alert::Show(fmt::format("レア{}, {}\n攻撃+{}%, 防御+{}%\n耐久:{}回, 属性:{}", aura["rare"].Text(),
                          aura["name"].Text(), aura["atk"].Text(), aura["def"].Text(), aura["rest"].Text(),
                          AttributeName(aura["attribute"].Int())));
}

void HeavenController::OnClickReturnButton() {
  PageManager::Instance().ChangeScene("Growth", Cover::White);
  // Nothing in this class stops the loading begun here; OnSuccess stops it only on entry to this
  // scene.
  SocialInfo::Instance().StartLoading();
}

}  // namespace urchin
