/*
 * Adds the summon book to the shared menu; Host supplies the callbacks that reveal the page and
 * bring the menu back.
 */
#include "collection/SummonPage.h"

#include "collection/books/SummonBook.h"
#include "engine/scene/Binder.h"
#include "framework/ui/PrefabManager.h"

namespace urchin {

URCHIN_COMPONENT(SummonPage);

void SummonPage::Bind(Binder<SummonPage>& bind) {
  bind.Inherit<CollectionMenu>().Handler("OnClickBookButton", &SummonPage::OnClickBookButton);
}

void SummonPage::OnClickBookButton() { Host<SummonBook>(PrefabManager::SummonBook()); }

}  // namespace urchin
