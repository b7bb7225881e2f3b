/*
 * Adds an attack text and an attribute icon to the base card by overriding its two hooks for
 * showing and clearing particulars.
 */
#include "collection/party/UniDeckSummonDetail.h"

#include "engine/scene/Binder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/ui/PrefabManager.h"

namespace urchin {

URCHIN_COMPONENT(UniDeckSummonDetail);

void UniDeckSummonDetail::Bind(Binder<UniDeckSummonDetail>& bind) {
  bind.Inherit<SlotPickerDetail>()
      .Field("atkText", &UniDeckSummonDetail::atkText)
      .Field("icon", &UniDeckSummonDetail::icon);
}

void UniDeckSummonDetail::ShowParticulars(const JsonValue& record) {
  // The value is joined as text: atk 120 reads "攻撃力 : 120V".
  atkText->SetText("攻撃力 : " + record["atk"].Text() + "V");
  icon->texture = PrefabManager::GetUniAttributeIcon(record["attribute"].Int());
}

void UniDeckSummonDetail::ClearParticulars() { atkText->SetText(""); }

}  // namespace urchin
