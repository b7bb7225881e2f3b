/*
 * Shows the current and the next extract grade from SocialInfo, and replaces both once the server
 * confirms a purchase. Init draws the page without a request of its own. OnSuccessUpgrade stores
 * the new state, passes the bought grade on to the field's GrowthInfo and calls Init again to
 * redraw.
 */
#include "home/menus/ExUpgrade.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/data/ImageLoader.h"
#include "framework/ui/Alert.h"
#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

void ShowGrade(Node& panel, const JsonValue& grade) {
  panel.Find<Text>("NameText").SetText(grade["name"].Text());
  panel.Find<Text>("DescriptionText").SetText(grade["description"].Text());
  panel.Find<ImageLoader>("Image").Load(grade["filename"].Text(), &RawImage::SetNativeSize);
}

}  // namespace

URCHIN_COMPONENT(ExUpgrade);

void ExUpgrade::Bind(Binder<ExUpgrade>& bind) {
  bind.Inherit<HostedPage>()
      .Field("currEx", &ExUpgrade::currEx)
      .Field("nextEx", &ExUpgrade::nextEx)
      .Field("coinText", &ExUpgrade::coinText)
      .Field("costText", &ExUpgrade::costText)
      .Field("offer", &ExUpgrade::offer)
      .Field("topGrade", &ExUpgrade::topGrade)
      .Handler("OnClickExecuteButton", &ExUpgrade::OnClickExecuteButton);
}

void ExUpgrade::Init(Action _onReturn) {
  onReturn = std::move(_onReturn);
  const SocialInfo& shell = SocialInfo::Instance();
  coinText->SetText(std::to_string(shell.Coin));
  costText->SetText(shell.nextEx["cost"].Text());
  ShowGrade(*currEx, shell.currEx);
  ShowGrade(*nextEx, shell.nextEx);
  // At the top grade, the next one is only a notice under the same number.
  const bool canUpgrade = shell.nextEx["ex_id"].Int() > shell.currEx["ex_id"].Int();
  // Exactly one of the two is shown: current 4 and next 5 bring up the offer, 5 and 5 the notice.
  offer->SetActive(canUpgrade);
  topGrade->SetActive(!canUpgrade);
}

void ExUpgrade::OnClickExecuteButton() {
  SocialInfo::Instance().ServiceWithLoading("user/upgrade_extract", {}, Callback(this, &ExUpgrade::OnSuccessUpgrade));
}

void ExUpgrade::OnSuccessUpgrade(const JsonValue& _result) {
  const JsonValue bought = _result["extract"];
  const JsonValue following = _result["next_extract"];
  SocialInfo& shell = SocialInfo::Instance();
  // The price is read from the old nextEx, so this has to happen before nextEx is replaced below.
  // The subtraction is done in 64 bits and then narrowed.
  shell.Coin = Saturate<int>(int64_t{shell.Coin} - shell.nextEx["cost"].Int());
  shell.currEx = bought;
  shell.nextEx = following;

  GrowthInfo& growth = GrowthInfo::Instance();
  growth.extractLoad(bought);
  growth.exRestTime = 0;
  growth.extractInit();
  // Init takes its argument by value, so it moves from a copy and onReturn survives being passed
  // to itself.
  Init(onReturn);
  Alert::ShowUpgradeExtract(bought);
}

}  // namespace urchin
