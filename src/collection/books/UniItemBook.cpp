/*
 * Fetches the player's items and makes a grid cell for each record, whose click opens a card for
 * that same record. Pictures are only queued while the cells are made, and begin to load once both
 * lists are laid out.
 */
#include "collection/books/UniItemBook.h"

#include "collection/Records.h"
#include "collection/books/UniItemBookDetail.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "framework/ui/PrefabManager.h"

namespace urchin {

URCHIN_COMPONENT(UniItemBook);

void UniItemBook::Init(Action _onCompleteLoadPage, Action _onReturn) {
  Fetch("user/get_items", Callback(this, &UniItemBook::OnSuccessGetUnis), std::move(_onCompleteLoadPage),
        std::move(_onReturn));
}

void UniItemBook::OnSuccessGetUnis(const JsonValue& result) {
  const JsonValue battleItemsData = result["battle_items"];
  const JsonValue materialsData = result["materials"];
  for (const BattleItemRecord& item : battleItemsData) SetList(item);
  for (const MaterialRecord& material : materialsData) SetList(material);
  pictures.Start();
}

void UniItemBook::SetList(const JsonValue& item) {
  // The record itself is bound to the click, so opening the card needs no lookup and no new
  // request.
  Node& cell = scroll->Add(PrefabManager::UniItemBookList(), Callback(this, &UniItemBook::OnClickItem, item));
  cell.Find<Text>("Text").SetText(HeldCountOf(item));
  pictures.Add(cell.Find<ImageLoader>("Image"), item["filename"].Text());
}

void UniItemBook::OnClickItem(const JsonValue& item) {
  OpenCard<UniItemBookDetail>(PrefabManager::UniItemBookDetail()).Init(item, {});
}

}  // namespace urchin
