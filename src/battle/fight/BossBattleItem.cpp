/*
 * Fills a slot from its record, or hides it when the record is null, leaving the old id and
 * picture in place.
 */
#include "battle/fight/BossBattleItem.h"

#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(BossBattleItem);

void BossBattleItem::Init(const JsonValue& itemData, Delegate<BossBattleItem&> _useItem) {
  useItem = std::move(_useItem);
  SetFilled(!itemData.IsNull());
  if (itemData.IsNull()) return;
  id = itemData["battle_item_id"].Int();
  image->Load(itemData["filename"].Text());
}

}  // namespace urchin
