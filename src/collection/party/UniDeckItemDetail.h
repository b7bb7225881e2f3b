#pragma once

#include "collection/party/SlotPickerDetail.h"

namespace urchin {

/// The card of the battle item chosen for a slot.
class UniDeckItemDetail : public SlotPickerDetail {
 public:
  static void Bind(Binder<UniDeckItemDetail>& bind);

 private:
  void ShowParticulars(const JsonValue& record) override;
  void ClearParticulars() override;

  Ref<Text> descriptionText;
};

}  // namespace urchin
