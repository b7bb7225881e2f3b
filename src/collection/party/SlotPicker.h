#pragma once

#include <string>

#include "collection/party/PartyRoster.h"
#include "engine/scene/Component.h"
#include "framework/ui/PictureChain.h"

namespace urchin {

class CellGrid;
class SlotPickerDetail;

/// Base of the pickers for one of a party's two item or summon slots: a grid of candidates under a card of the choice.
class SlotPicker : public Component {
 public:
  using DecideAction = Delegate<const std::string&>;

  static void Bind(Binder<SlotPicker>& bind);

 protected:
  /// `_decide` is called as the picker closes, and only if the choice is then another than `_id`.
  void Open(const std::string& _id, RecordMap _records, Action _onReturn, DecideAction _decide);
  /// Makes the next cell and queues the record's picture for it.
  Node& AddCell(const Prefab& cell, const Prefab& row, const JsonValue& record, Action onClick);
  void Choose(const std::string& _id);

  PictureChain pictures;

 private:
  void OnClickCloseButton() { Choose(kNoId); }
  void OnClickReturnButton();

  Ref<SlotPickerDetail> detail;
  Ref<CellGrid> scroll;

  Action onReturn;
  DecideAction decide;
  RecordMap records;
  std::string baseId;  // What the slot held when the picker opened.
  std::string id;
};

}  // namespace urchin
