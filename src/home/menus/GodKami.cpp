/*
 * Shows the price, motivation and remaining time of the entrusted god, and pays to call him.
 * OnSuccess fills the page both on first load and after each purchase, while OnUpdate keeps the
 * remaining time current from GrowthInfo.
 */
#include "home/menus/GodKami.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "framework/ui/Alert.h"
#include "framework/util/Converter.h"
#include "home/field/Comments.h"
#include "home/state/GrowthInfo.h"

namespace urchin {

URCHIN_COMPONENT(GodKami);

void GodKami::Bind(Binder<GodKami>& bind) {
  bind.Inherit<HostedPage>()
      .Field("coinText", &GodKami::coinText)
      .Field("costText", &GodKami::costText)
      .Field("motivationText", &GodKami::motivationText)
      .Field("commentText", &GodKami::commentText)
      .Field("restText", &GodKami::restText)
      .Handler("OnClickExecuteButton", &GodKami::OnClickExecuteButton);
}

// Takes the return callback first, unlike ExtractBook and GodGods. Both have the same type, so
// swapped arguments would still compile.
void GodKami::Init(Action _onReturn, Action _onCompleteLoad) {
  Fetch("god/top", Callback(this, &GodKami::OnSuccess), std::move(_onCompleteLoad), std::move(_onReturn));
}

void GodKami::OnUpdate() {
  const int rest = GrowthInfo::Instance().kamiRestTime;
  restText->SetText(Converter::GetRestHMS(rest * kTicksPerMillisecond));
  // Hidden once no time is left, so a zero or negative rest is not seen.
  restText->node().SetActive(rest > 0);
}

void GodKami::OnSuccess(const JsonValue& _result) {
  cost = _result["cost"].Int();
  coinText->SetText(std::to_string(SocialInfo::Instance().Coin));
  costText->SetText(std::to_string(cost));
  motivationText->SetText(fmt::format("現在の神さまのやる気：{}%", _result["motivation"].Text()));
  commentText->SetText(PickComment(GrowthInfo::Instance().godHelpComments));
}

void GodKami::OnClickExecuteButton() {
  if (!GrowthInfo::Instance().enemies.empty()) return Alert::ShowText("敵を倒せ！", true);
  // Sends the price last received from the server, which is the one on display.
  SocialInfo::Instance().ServiceWithLoading("god/call", {{"count", cost}}, Callback(this, &GodKami::OnSuccessUpgrade));
}

void GodKami::OnSuccessUpgrade(const JsonValue&) {
  SocialInfo& shell = SocialInfo::Instance();
  // Subtracts the price that was just paid, so it must come before the refresh below, whose reply
  // overwrites cost.
  shell.Coin = Saturate<int>(int64_t{shell.Coin} - cost);
  coinText->SetText(std::to_string(shell.Coin));
  // Not through Init: the page is on view now, and must stay if this request fails.
  shell.ServiceWithLoading("god/top", {}, Callback(this, &GodKami::OnSuccess));
  GrowthInfo::Instance().CallKami();
}

}  // namespace urchin
