/*
 * Adds four pages to the shared menu and keeps the badge on the training button up to date. The
 * books and the aura page go through Host, as they need nothing special on return. Training is
 * opened by hand, because coming back from it must also refresh the badge.
 */
#include "collection/UniPage.h"

#include "collection/books/UniAura.h"
#include "collection/books/UniBook.h"
#include "collection/books/UniItemBook.h"
#include "collection/training/UniTraining.h"
#include "engine/scene/Binder.h"
#include "framework/ui/PrefabManager.h"
#include "home/state/GrowthInfo.h"

namespace urchin {

URCHIN_COMPONENT(UniPage);

void UniPage::Bind(Binder<UniPage>& bind) {
  bind.Inherit<CollectionMenu>()
      .Field("traningButton", &UniPage::traningButton)
      .Handler("OnClickTrainingButton", &UniPage::OnClickTrainingButton)
      .Handler("OnClickEquipmentButton", &UniPage::OnClickEquipmentButton)
      .Handler("OnClickBookButton", &UniPage::OnClickBookButton)
      .Handler("OnClickItemBookButton", &UniPage::OnClickItemBookButton);
}

void UniPage::Init(Action _onReturn) {
  CollectionMenu::Init(std::move(_onReturn));
  ShowBadge();
}

// Host would return through ShowTop alone and leave the badge as it was before training.
void UniPage::OnClickTrainingButton() {
  OpenPage<UniTraining>(PrefabManager::UniTraining())
      .Init(Callback(this, &UniPage::RevealPage), Callback(this, &UniPage::OnReturnFromTraining));
}

void UniPage::OnClickEquipmentButton() { Host<UniAura>(PrefabManager::UniAura()); }
void UniPage::OnClickBookButton() { Host<UniBook>(PrefabManager::UniBook()); }
void UniPage::OnClickItemBookButton() { Host<UniItemBook>(PrefabManager::UniItemBook()); }

void UniPage::OnReturnFromTraining() {
  ShowBadge();
  ShowTop();
}

// Reads the flag at the moment of the call, so each change needs another call.
void UniPage::ShowBadge() { traningButton->Find("Reached").SetActive(GrowthInfo::Instance().reachedUni); }

}  // namespace urchin
