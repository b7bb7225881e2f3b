/*
 * Shows the second banner when a field menu opens; leaving through the return button hides it and
 * turns growth back on before the menu closes.
 */
#include "home/menus/FieldMenu.h"

#include "engine/scene/Binder.h"
#include "framework/shell/SocialInfo.h"
#include "home/state/GrowthInfo.h"

namespace urchin {

void FieldMenu::Bind(Binder<FieldMenu>& bind) {
  bind.Inherit<MenuHost>().Handler("OnClickReturnButton", &FieldMenu::OnClickReturnButton);
}

void FieldMenu::Init(Action _onReturn) {
  onReturn = std::move(_onReturn);
  SocialInfo::Instance().ShowMyAd();
}

void FieldMenu::OnClickReturnButton() {
  SocialInfo::Instance().HideMyAd();
  GrowthInfo::Instance().isGrowth = true;
  Close();
}

}  // namespace urchin
