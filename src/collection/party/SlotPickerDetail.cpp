/*
 * Switches the card between its filled and empty looks, and leaves the rest to the derived card
 * through ShowParticulars and ClearParticulars.
 */
#include "collection/party/SlotPickerDetail.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "framework/data/ImageLoader.h"

namespace urchin {

void SlotPickerDetail::Bind(Binder<SlotPickerDetail>& bind) {
  bind.Field("closeButton", &SlotPickerDetail::closeButton)
      .Field("frame", &SlotPickerDetail::frame)
      .Field("empty", &SlotPickerDetail::empty)
      .Field("image", &SlotPickerDetail::image)
      .Field("nameText", &SlotPickerDetail::nameText);
}

void SlotPickerDetail::Set(const std::string& _id, const RecordMap& records) {
  // Emptying a slot passes kNoId, which takes the same path as any id the records lack. The close
  // button then hides, as there is nothing left to remove.
  const bool isFilled = records.contains(_id);
  closeButton->SetActive(isFilled);
  frame->SetActive(isFilled);
  empty->SetActive(!isFilled);
  if (!isFilled) {
    nameText->SetText("");
    return ClearParticulars();
  }
  const JsonValue& record = records.at(_id);
  nameText->SetText(record["name"].Text());
  image->Load(record["filename"].Text());
  ShowParticulars(record);
}

}  // namespace urchin
