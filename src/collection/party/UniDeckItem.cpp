/*
 * Lists the items the player can put in the slot and turns a click into a choice by id. The map
 * given to Open feeds the card, while the list kept here feeds the grid and gives it its order.
 */
#include "collection/party/UniDeckItem.h"

#include "collection/Records.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "framework/ui/PrefabManager.h"

namespace urchin {

URCHIN_COMPONENT(UniDeckItem);

void UniDeckItem::Init(const std::string& _id, const std::string& oid, RecordMap iData, JsonValue _itemsData,
                       Action _onReturn, DecideAction decideItem) {
  itemsData = std::move(_itemsData);
  Open(_id, std::move(iData), std::move(_onReturn), std::move(decideItem));
  ShowItems(oid);
}

void UniDeckItem::ShowItems(const std::string& oid) {
  for (int i = 0; i < itemsData.Count(); ++i) {
    // With a count of 1, an item in the other slot is left out (1 < 2); with 2 it is listed.
    const JsonValue item = itemsData[i];
    // One kind fills both slots only if there is one for each.
    if (item["battle_item_id"].Text() == oid && item["count"].Int() < kItemSlots.count) continue;
    // Binds the place in itemsData, not in the grid, since a skipped item makes the two differ.
    Node& cell = AddCell(PrefabManager::UniDeckItemList(), PrefabManager::UniTrainingUnit(), item,
                         Callback(this, &UniDeckItem::OnClickItem, i));
    cell.Find<Text>("CountText").SetText(HeldCountOf(item));
  }
  pictures.Start();
}

void UniDeckItem::OnClickItem(int index) { Choose(itemsData[index]["battle_item_id"].Text()); }

}  // namespace urchin
