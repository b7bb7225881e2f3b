/*
 * Binds the god menu's three buttons to their handlers, and for two of them opens a page that gets
 * callbacks to this menu's own methods.
 */
#include "home/menus/GodPage.h"

#include "engine/scene/Binder.h"
#include "framework/ui/PrefabManager.h"
#include "home/menus/GodGods.h"
#include "home/menus/GodKami.h"

namespace urchin {

URCHIN_COMPONENT(GodPage);

void GodPage::Bind(Binder<GodPage>& bind) {
  bind.Inherit<FieldMenu>()
      .Handler("OnClickEntrustButton", &GodPage::OnClickEntrustButton)
      .Handler("OnClickGodsButton", &GodPage::OnClickGodsButton)
      .Handler("OnClickBookButton", &GodPage::OnClickBookButton);
}

void GodPage::OnClickEntrustButton() {
  OpenPage<GodKami>(PrefabManager::GodKami())
      .Init(Callback(this, &GodPage::ShowTop), Callback(this, &GodPage::RevealPage));
}

void GodPage::OnClickGodsButton() {
  // The first two callbacks stand in the opposite order from those that GodKami gets, so keep the
  // order when changing either call.
  OpenPage<GodGods>(PrefabManager::GodGods())
      .Init(Callback(this, &GodPage::RevealPage), Callback(this, &GodPage::ShowTop),
            Callback(this, &GodPage::OnClickReturnButton));
}

}  // namespace urchin
