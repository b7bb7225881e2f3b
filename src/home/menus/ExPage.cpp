/*
 * Opens the two pages of the extract menu, each of which comes back through ShowTop.
 */
#include "home/menus/ExPage.h"

#include "engine/scene/Binder.h"
#include "framework/ui/PrefabManager.h"
#include "home/menus/ExUpgrade.h"
#include "home/menus/ExtractBook.h"

namespace urchin {

URCHIN_COMPONENT(ExPage);

void ExPage::Bind(Binder<ExPage>& bind) {
  bind.Inherit<FieldMenu>()
      .Handler("OnClickUpgradeButton", &ExPage::OnClickUpgradeButton)
      .Handler("OnClickBookButton", &ExPage::OnClickBookButton);
}

void ExPage::OnClickUpgradeButton() {
  OpenPage<ExUpgrade>(PrefabManager::ExUpgrade()).Init(Callback(this, &ExPage::ShowTop));
  // Revealed at once, since ExUpgrade fills itself from data already at hand. The book waits for a
  // request, so it gets RevealPage as a callback instead.
  RevealPage();
}

void ExPage::OnClickBookButton() {
  OpenPage<ExtractBook>(PrefabManager::ExtractBook())
      .Init(Callback(this, &ExPage::RevealPage), Callback(this, &ExPage::ShowTop));
}

}  // namespace urchin
