#pragma once

#include "collection/party/SlotPicker.h"

namespace urchin {

/// The picker for a summon slot.
class UniDeckSummon : public SlotPicker {
 public:
  /// `oid` is what the party's other summon slot holds; it is not offered.
  void Init(const std::string& _id, const std::string& oid, RecordMap sData, JsonValue _summonsData, Action _onReturn,
            DecideAction decideSummon);

 private:
  void ShowSummons(const std::string& oid);
  void OnClickSummon(int index);

  JsonValue summonsData;
};

}  // namespace urchin
