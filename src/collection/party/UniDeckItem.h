#pragma once

#include "collection/party/SlotPicker.h"

namespace urchin {

/// The picker for a battle-item slot.
class UniDeckItem : public SlotPicker {
 public:
  /// `oid` is what the party's other item slot holds.
  void Init(const std::string& _id, const std::string& oid, RecordMap iData, JsonValue _itemsData, Action _onReturn,
            DecideAction decideItem);

 private:
  void ShowItems(const std::string& oid);
  void OnClickItem(int index);

  JsonValue itemsData;
};

}  // namespace urchin
