#include "collection/CollectionMenu.h"

#include "collection/party/UniDeck.h"
#include "engine/scene/Binder.h"
#include "framework/ads/AdBanner.h"
#include "framework/shell/SocialInfo.h"
#include "framework/ui/PrefabManager.h"
#include "home/state/GrowthInfo.h"

namespace urchin {

void CollectionMenu::Bind(Binder<CollectionMenu>& bind) {
  bind.Inherit<MenuHost>()
      .Field("closeButton", &CollectionMenu::closeButton)
      .Handler("OnClickReturnButton", &CollectionMenu::OnClickReturnButton)
      .Handler("OnClickDeckButton", &CollectionMenu::OnClickDeckButton);
}

void CollectionMenu::Init(Action _onReturn) {
  onReturn = std::move(_onReturn);
  SocialInfo::Instance().menuAdBanner->Show();
}

void CollectionMenu::OnClickReturnButton() {
  SocialInfo::Instance().menuAdBanner->Hide();
  GrowthInfo::Instance().isGrowth = true;
  GrowthInfo::Instance().checkUni();  // The training page may go with the menu, without a return of its own.
  Close();
}

void CollectionMenu::OnClickDeckButton() {
  OpenPage<UniDeck>(PrefabManager::UniDeck())
      .Init(Callback(this, &CollectionMenu::OnCompleteLoadDeckPage), Callback(this, &CollectionMenu::OnReturnFromDeck),
            Callback(this, &CollectionMenu::OnClickReturnButton));
}

// The editor has a close button of its own, which saves first.
void CollectionMenu::OnCompleteLoadDeckPage() {
  closeButton->SetActive(false);
  RevealPage();
}

void CollectionMenu::OnReturnFromDeck() {
  closeButton->SetActive(true);
  ShowTop();
}

}  // namespace urchin
