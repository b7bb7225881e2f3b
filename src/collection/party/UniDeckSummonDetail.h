#pragma once

#include "collection/party/SlotPickerDetail.h"

namespace urchin {

class RawImage;

/// The card of the summon chosen for a slot.
class UniDeckSummonDetail : public SlotPickerDetail {
 public:
  static void Bind(Binder<UniDeckSummonDetail>& bind);

 private:
  void ShowParticulars(const JsonValue& record) override;
  void ClearParticulars() override;

  Ref<Text> atkText;
  Ref<RawImage> icon;
};

}  // namespace urchin
