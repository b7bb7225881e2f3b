/*
 * Runs the draw page, from loading prices and odds to showing what a draw gave. Init requests the
 * page data, and OnSuccessLoad keeps the costs and probabilities that later clicks use. A single
 * or ten draw goes to the server, and its answer either leads to the payment offer or is spent,
 * put on a result page and hidden behind an animation. Both kinds share resultPage, PlayAnimation
 * and OnCompleteAnimation, so the page must be opened and filled before the animation starts. The
 * banner is hidden during this and comes back when the result page returns.
 */
#include "heaven/gacha/ShopGacha.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "framework/shell/SocialInfo.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/Alert.h"
#include "framework/ui/PrefabManager.h"
#include "heaven/gacha/GachaAnimation.h"
#include "heaven/gacha/GachaLineUp.h"
#include "heaven/gacha/GachaProbability.h"
#include "heaven/gacha/GachaResult.h"
#include "heaven/gacha/GachaResult10.h"

namespace urchin {
namespace {

constexpr float kTegataAlertDelay = 0.1f;

// The odds, the result pages and the animation all go under the shell's front canvas, not under
// this page's own node.
Node& OpenInFront(const Prefab& prefab) { return Instantiate(prefab, *SocialInfo::Instance().frontCanvas); }

}  // namespace

URCHIN_COMPONENT(ShopGacha);

void ShopGacha::Bind(Binder<ShopGacha>& bind) {
  bind.Field("lineUp", &ShopGacha::lineUp)
      .Field("moneyText", &ShopGacha::moneyText)
      .Field("costText", &ShopGacha::costText)
      .Field("cost10Text", &ShopGacha::cost10Text)
      .Handler("OnClickReturnButton", &ShopGacha::OnClickReturnButton)
      .Handler("OnClickProbabilityButton", &ShopGacha::OnClickProbabilityButton)
      .Handler("OnClickGachaButton", &ShopGacha::OnClickGachaButton)
      .Handler("OnClickGacha10Button", &ShopGacha::OnClickGacha10Button);
}

void ShopGacha::Init(Action _onReturn, Action _onCompleteLoad) {
  SocialInfo::Instance().HideMyAd();
  onReturn = std::move(_onReturn);
  onCompleteLoad = std::move(_onCompleteLoad);
  SocialInfo::Instance().ServiceWithLoading("gacha/top", {}, Callback(this, &ShopGacha::OnSuccessLoad),
                                            Callback(this, &ShopGacha::OnClickReturnButton));
}

void ShopGacha::OnSuccessLoad(const JsonValue& result) {
  summonsProbs = result["summons_probs"];
  aurasProbs = result["auras_probs"];
  // Each price is read twice: as a number for Spend, and as text for its label.
  cost = result["cost"].Int();
  cost10 = result["cost10"].Int();
  costText->SetText("×" + result["cost"].Text());
  cost10Text->SetText("×" + result["cost10"].Text());
  ShowMoney();
  lineUp->Init(result);
  // Runs last, when the labels, the money and the line-up are already filled in.
  onCompleteLoad();
}

void ShopGacha::OnClickProbabilityButton() {
  SocialInfo::Instance().HideBanner();
  prob = OpenInFront(PrefabManager::GachaProbability());
  // The odds were kept by OnSuccessLoad, so opening this page sends no request from here.
  prob->Get<GachaProbability>().Init(aurasProbs, summonsProbs, Callback(this, &ShopGacha::OnReturnFromProbability));
}

void ShopGacha::OnReturnFromProbability() { SocialInfo::Instance().ShowBanner(); }

void ShopGacha::OnReturnFromPayment() {
  CanShop::OnReturnFromPayment();
  // The payment rules bring the second banner back, and from the start-up notice it would stay over the field.
  SocialInfo::Instance().HideMyAd();
}

void ShopGacha::OnClickGachaButton() {
  SocialInfo::Instance().ServiceWithLoading("gacha/exec", {}, Callback(this, &ShopGacha::OnSuccessGacha),
                                            Callback(this, &ShopGacha::DiscardResult));
}

void ShopGacha::OnSuccessGacha(const JsonValue& result) {
  if (!IsPaid(result)) return OfferPayment();
  const std::string type = result["type"].Text();
  // Set on every paid single draw, not only on a note. Otherwise a note followed by a summon would
  // leave the flag true, and the summon's animation would end with the duplicate alert.
  isTegata = type == "2";
  if (type == "0") GetSummon(result["result"]);
  if (type == "1") GetAura(result["result"]);
  if (type == "2") GetTicket(result["result"]);
}

void ShopGacha::GetOne(const JsonValue& result, DrawKind kind, const std::string& kindName) {
  Spend(cost);
  resultPage = OpenInFront(PrefabManager::GachaResult());
  // The page's return callback is what brings the banner back, since PlayAnimation hides it and
  // OnCompleteAnimation does not show it again.
  resultPage->Get<GachaResult>().Set(kind, result, kindName, Callback(this, &ShopGacha::OnReturnFromAnimation));
  PlayAnimation(true);
}

void ShopGacha::OnClickGacha10Button() {
  SocialInfo::Instance().ServiceWithLoading("gacha/exec10", {}, Callback(this, &ShopGacha::OnSuccessGacha10),
                                            Callback(this, &ShopGacha::DiscardResult));
}

void ShopGacha::OnSuccessGacha10(const JsonValue& result) {
  if (!IsPaid(result)) return OfferPayment();
  // Clears what an earlier single draw may have left, because OnCompleteAnimation reads the flag
  // after a ten draw too.
  isTegata = false;
  GetGacha10(result["results"]);
}

void ShopGacha::GetGacha10(const JsonValue& results) {
  Spend(cost10);
  resultPage = OpenInFront(PrefabManager::GachaResult10());
  resultPage->Get<GachaResult10>().Set(results, Callback(this, &ShopGacha::OnReturnFromAnimation));
  PlayAnimation(false);
}

/// A result that lacks something leaves a half-filled page.
void ShopGacha::DiscardResult() {
  if (resultPage) resultPage->Destroy();
}

void ShopGacha::PlayAnimation(bool isSingle) {
  // The page is already filled here and only hidden, so the result cannot be seen before
  // OnCompleteAnimation activates the same node.
  resultPage->SetActive(false);
  anim = OpenInFront(PrefabManager::GachaAnimation()).Get<GachaAnimation>();
  anim->SetCallback(Callback(this, &ShopGacha::OnCompleteAnimation));
  anim->ExecutePlay(isSingle);
  SocialInfo::Instance().HideBanner();
}

void ShopGacha::OnCompleteAnimation() {
  resultPage->SetActive(true);
  // Only the single draw's page carries a GachaResult. For a ten draw TryGet finds none and the
  // star animation is skipped.
  if (GachaResult* card = resultPage->TryGet<GachaResult>()) card->SetStarAnimation();
  SocialSound::Instance().PlaySe("gacha");
  // The alert waits a moment so that it follows the reveal of the page instead of coming with it.
  if (isTegata) CallAfter(kTegataAlertDelay, Callback(this, &ShopGacha::ShowTegataAlert));
}

void ShopGacha::ShowTegataAlert() { Alert::Show("召喚獣がダブってしまった。\n神のほこらでアイテムと交換するがよい。"); }

void ShopGacha::OnReturnFromAnimation() { SocialInfo::Instance().ShowBanner(); }

}  // namespace urchin
