/*
 * Carries a reward dialog's video offer through to its end. A tap closes the dialog and shows the
 * video, after which GetOtohime requests the prize. A god opens a new reward dialog that inherits
 * the callback; the other outcomes finish in EndOffer. Each path must hand the callback on or run
 * it, since the closed dialog no longer does.
 */
#include "framework/ui/AlertGods.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "engine/scene/Binder.h"
#include "framework/shell/SocialInfo.h"
#include "framework/ui/Alert.h"
#include "framework/util/Converter.h"
#include "home/state/GrowthInfo.h"

namespace urchin {

URCHIN_COMPONENT(AlertGods);

void AlertGods::Bind(Binder<AlertGods>& bind) { bind.Handler("OnClickAdsButton", &AlertGods::OnClickAdsButton); }

void AlertGods::SetAdsButton(bool _enabled, Delegate<Node&> _onClickAlert, Node& _alert, Action _onComplete) {
  onClickAlert = std::move(_onClickAlert);
  alert = _alert;
  onComplete = std::move(_onComplete);
  node().Find("AdsButton").SetActive(_enabled);
}

void AlertGods::OnClickAdsButton() {
  // With no video ready the tap does nothing, and the dialog stays open with its callback pending.
  if (!SocialInfo::Instance().IsVideoAdReady()) return;
  onClickAlert(*alert);
  // Set after the close, so theWorld is on during the video whatever the closing delegate did to
  // it.
  GrowthInfo::Instance().theWorld = true;
  SocialInfo::Instance().ShowVideoAd(std::bind_front(GetOtohime, onComplete), std::bind_front(EndOffer, onComplete));
}

void AlertGods::GetOtohime(const Action& onComplete) {
  GrowthInfo::Instance().theWorld = true;
  GrowthInfo::Instance().ExecuteGetGods(std::bind_front(OnSuccessGetGods, onComplete), true,
                                        std::bind_front(EndOffer, onComplete));
}

void AlertGods::OnSuccessGetGods(const Action& onComplete, const JsonValue& _result) {
  SocialInfo& shell = SocialInfo::Instance();
  shell.StopLoading();
  // EndOffer is skipped on purpose: the new dialog sets theWorld again, and closing it clears the
  // flag and runs the callback.
  if (_result["is_got"].Text() == "1") return Alert::ShowGetGods(_result["gods"], onComplete);
  if (_result["got_coin"].Text() == "1") {
    const int coin = _result["coin"].Int();
    // The sum is made in 64 bits, so 2147483000 + 1000 gives 2147484000 and does not overflow
    // before Saturate turns it back into an int.
    shell.Coin = Saturate<int>(int64_t{shell.Coin} + coin);
    Alert::ShowText(fmt::format("<color=yellow>{}えんゲット！</color>", Converter::Instance().GetJpNumeric(coin)),
                    false);
  }
  EndOffer(onComplete);
}

void AlertGods::EndOffer(const Action& onComplete) {
  // Cleared before the callback, which may open another reward dialog that sets the flag again.
  GrowthInfo::Instance().theWorld = false;
  onComplete();
}

}  // namespace urchin
