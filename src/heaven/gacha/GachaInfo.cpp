/*
 * Shows the line-up notice and can open the gacha page from it. The gacha is built out of view and
 * takes the notice's place once loaded; returning from it runs the same closing path as the
 * notice's own button.
 */
#include "heaven/gacha/GachaInfo.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "framework/scenes/PageManager.h"
#include "framework/shell/SocialInfo.h"
#include "framework/ui/PrefabManager.h"
#include "heaven/gacha/GachaLineUp.h"
#include "heaven/gacha/ShopGacha.h"

namespace urchin {

URCHIN_COMPONENT(GachaInfo);

void GachaInfo::Bind(Binder<GachaInfo>& bind) {
  bind.Field("lineUp", &GachaInfo::lineUp)
      .Handler("OnClickShowButton", &GachaInfo::OnClickShowButton)
      .Handler("OnClickReturnButton", &GachaInfo::OnClickReturnButton);
}

void GachaInfo::Init(const JsonValue& result, Action _onReturn) {
  SocialInfo::Instance().StopLoading();
  onReturn = std::move(_onReturn);
  lineUp->Init(result);
}

void GachaInfo::OnClickShowButton() {
  gacha = PageManager::BuildOutOfView(PrefabManager::ShopGacha(), *SocialInfo::Instance().frontCanvas);
  gacha->Get<ShopGacha>().Init(Callback(this, &GachaInfo::OnReturnFromGacha),
                               Callback(this, &GachaInfo::OnCompleteLoadGacah));
}

void GachaInfo::OnCompleteLoadGacah() {
  // Only hidden, not destroyed: the gacha page still calls back to this component when it is left.
  node().SetActive(false);
  // Brings the page in from where BuildOutOfView put it.
  gacha->position = {};
}

void GachaInfo::OnClickReturnButton() {
  Log("OnClickReturnButton");
  onReturn();
  node().Destroy();
}

}  // namespace urchin
