/*
 * Holds the choice while a picker is open and shows it on the card through Choose. The slot's
 * owner hears of it only on return, so trying several candidates changes nothing outside the
 * picker.
 */
#include "collection/party/SlotPicker.h"

#include "collection/party/SlotPickerDetail.h"
#include "engine/scene/Binder.h"
#include "framework/ui/CellGrid.h"

namespace urchin {

void SlotPicker::Bind(Binder<SlotPicker>& bind) {
  bind.Field("detail", &SlotPicker::detail)
      .Field("scroll", &SlotPicker::scroll)
      .Handler("OnClickCloseButton", &SlotPicker::OnClickCloseButton)
      .Handler("OnClickReturnButton", &SlotPicker::OnClickReturnButton);
}

void SlotPicker::Open(const std::string& _id, RecordMap _records, Action _onReturn, DecideAction _decide) {
  baseId = _id;
  records = std::move(_records);
  onReturn = std::move(_onReturn);
  decide = std::move(_decide);
  // Comes after the records are stored, because the card looks the id up in them.
  Choose(_id);
}

Node& SlotPicker::AddCell(const Prefab& cell, const Prefab& row, const JsonValue& record, Action onClick) {
  Node& added = scroll->Add(cell, std::move(onClick), row);
  pictures.Add(added.Find<ImageLoader>("Image"), record["filename"].Text());
  return added;
}

void SlotPicker::Choose(const std::string& _id) {
  id = _id;
  detail->Set(id, records);
}

void SlotPicker::OnClickReturnButton() {
  // Going back to the first choice counts as no change, so the party is not marked for saving.
  if (id != baseId) decide(id);
  onReturn();
  node().Destroy();
}

}  // namespace urchin
