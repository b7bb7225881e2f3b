/*
 * Fetches the player's summons, adds a cell for each and then starts loading the pictures. Each
 * cell's callback carries its own record, so a tap opens the card without another request.
 */
#include "collection/books/SummonBook.h"

#include "collection/books/SummonDetail.h"
#include "engine/scene/Binder.h"
#include "framework/ui/PrefabManager.h"

namespace urchin {

URCHIN_COMPONENT(SummonBook);

void SummonBook::Init(Action _onCompleteLoadPage, Action _onReturn) {
  Fetch("user/get_summons", Callback(this, &SummonBook::OnSuccessGetUnis), std::move(_onCompleteLoadPage),
        std::move(_onReturn));
}

void SummonBook::OnSuccessGetUnis(const JsonValue& result) {
  const JsonValue summosData = result["summons"];
  for (const SummonRecord& summon : summosData) {
    AddRareCell(PrefabManager::SummonList(), summon, Callback(this, &SummonBook::OnClickItem, summon));
  }
  pictures.Start();
}

void SummonBook::OnClickItem(const SummonRecord& summon) {
  // The list holds owned summons, so the card shows the picture uncovered.
  OpenCard<SummonDetail>(PrefabManager::SummonDetail()).Init(summon, {}, /*_isVisible=*/true);
}

}  // namespace urchin
