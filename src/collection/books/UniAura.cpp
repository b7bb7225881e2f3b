/*
 * Fetches the player's auras, adds a cell for each and then starts the pictures. The reply's list
 * is kept, since a cell's callback carries only an index into it.
 */
#include "collection/books/UniAura.h"

#include "collection/books/UniAuraDetail.h"
#include "engine/scene/Binder.h"
#include "framework/ui/PrefabManager.h"

namespace urchin {

URCHIN_COMPONENT(UniAura);

void UniAura::Init(Action _onCompleteLoadPage, Action _onReturn) {
  Fetch("user/get_auras", Callback(this, &UniAura::OnSuccessGetAuras), std::move(_onCompleteLoadPage),
        std::move(_onReturn));
}

void UniAura::OnSuccessGetAuras(const JsonValue& result) {
  aurasData = result["auras"];
  // The index must match the list's order: the third cell opens `aurasData[2]`.
  for (int i = 0; i < aurasData.Count(); ++i) {
    AddRareCell(PrefabManager::UniAuraList(), aurasData[i], Callback(this, &UniAura::OnClickUni, i));
  }
  pictures.Start();
}

void UniAura::OnClickUni(int index) {
  OpenCard<UniAuraDetail>(PrefabManager::UniAuraDetail()).Init(aurasData[index], {}, /*_isVisible=*/true);
}

}  // namespace urchin
