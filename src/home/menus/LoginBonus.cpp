/*
 * Runs the login bonus from the first spin to the return to the field. Init builds the roulette
 * out of view and shows an alert whose callback starts the spin. The slot where the marker stops
 * is bound to the get button, which sends it to the server. A successful claim leads either to the
 * offer of a video and another spin or to the fade-out that ends the page, depending on the spins
 * started and on whether a video is ready.
 */
#include "home/menus/LoginBonus.h"

#include "engine/scene/Binder.h"
#include "framework/scenes/PageManager.h"
#include "framework/shell/SocialInfo.h"
#include "framework/ui/Alert.h"
#include "framework/ui/PrefabManager.h"
#include "framework/ui/QlButton.h"
#include "framework/util/Util.h"
#include "home/menus/LoginBonusRoulette.h"
#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

// The first spin counts too: after the first claim 1 < 2 allows an offer, after the second 2 < 2
// does not.
constexpr int kMostSpins = 2;

}  // namespace

URCHIN_COMPONENT(LoginBonus);

void LoginBonus::Bind(Binder<LoginBonus>& bind) {
  bind.Field("leaveButton", &LoginBonus::leaveButton).Handler("OnReturn", &LoginBonus::OnReturn);
}

void LoginBonus::Init(const JsonValue& _itemsData, Action _onReturn) {
  onReturn = std::move(_onReturn);
  roulette = PageManager::BuildOutOfView(PrefabManager::LoginBonusRoulette(), node()).Get<LoginBonusRoulette>();
  roulette->getButton->node().SetActive(false);
  // The roulette has just been built under this node, so the button is moved in front of it.
  leaveButton->MoveToFront();
  roulette->Load(_itemsData);
  Alert::Show("ルーレットを回せば、なんか手に入るぞ。受けとれーい。", Callback(this, &LoginBonus::StartRoulette));
}

void LoginBonus::StartRoulette() {
  ++count;
  roulette->node().position = {};
  roulette->StartRoulette(Callback(this, &LoginBonus::OnCompleteRoulette));
}

void LoginBonus::OnCompleteRoulette(int _i) {
  roulette->getButton->node().SetActive(true);
  Util::AddQlButtonEvent(*roulette->getButton, Callback(this, &LoginBonus::OnClickGetButton, _i));
}

void LoginBonus::OnClickGetButton(int slot) {
  // Both buttons go while the request runs, so that the player can neither claim the slot twice
  // nor leave before the answer.
  roulette->getButton->node().SetActive(false);
  leaveButton->SetActive(false);
  SocialInfo::Instance().ServiceWithLoading("user/add_login_bonus", {{"num", slot}},
                                            Callback(this, &LoginBonus::OnSuccessAddBonus),
                                            Callback(this, &LoginBonus::OnAbortAddBonus));
}

void LoginBonus::OnSuccessAddBonus(const JsonValue& /*_result*/) {
  GrowthInfo::Instance().setPresent();
  if (count < kMostSpins && SocialInfo::Instance().IsVideoAdReady()) {
    ShowAlert();
  } else {
    OnReturn();
  }
}

void LoginBonus::OnAbortAddBonus() {
  // The get button keeps the slot bound to it, so pressing it again repeats the claim for the same
  // slot.
  roulette->getButton->node().SetActive(true);
  leaveButton->SetActive(true);
}

void LoginBonus::ShowAlert() {
  alert = Instantiate(PrefabManager::AlertLogin(), node());
  Util::AddQlButtonEvent(alert->Find<Button>("YesButton"), Callback(this, &LoginBonus::OnClickYes));
  Util::AddQlButtonEvent(alert->Find<Button>("NoButton"), Callback(this, &LoginBonus::OnClickNo));
}

void LoginBonus::ShowAds() { SocialInfo::Instance().ShowVideoAd(Callback(this, &LoginBonus::ShowedAd)); }

void LoginBonus::ShowedAd() {
  alert->Destroy();
  StartRoulette();
}

void LoginBonus::OnReturn() {
  PageManager::Instance().FadeOut(node(), kFadeFrames, Callback(this, &LoginBonus::OnCompeteReturn));
}

void LoginBonus::OnCompeteReturn() {
  GrowthInfo::Instance().theWorld = false;
  node().Destroy();
  onReturn();
}

}  // namespace urchin
