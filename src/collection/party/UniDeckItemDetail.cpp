/*
 * Adds a description to the shared card, whose Set calls one of these two methods, so the text of
 * a former choice never lingers.
 */
#include "collection/party/UniDeckItemDetail.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace urchin {

URCHIN_COMPONENT(UniDeckItemDetail);

void UniDeckItemDetail::Bind(Binder<UniDeckItemDetail>& bind) {
  bind.Inherit<SlotPickerDetail>().Field("descriptionText", &UniDeckItemDetail::descriptionText);
}

void UniDeckItemDetail::ShowParticulars(const JsonValue& record) {
  descriptionText->SetText(record["description"].Text());
}

void UniDeckItemDetail::ClearParticulars() { descriptionText->SetText(""); }

}  // namespace urchin
