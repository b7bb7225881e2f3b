/*
 * Completes the shared card with the aura's own figures. An `atk` of 10 reads "+10%" and a `rest`
 * of 5 reads "5回"; these stay visible even when the picture is concealed.
 */
#include "collection/books/UniAuraDetail.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace urchin {

URCHIN_COMPONENT(UniAuraDetail);

void UniAuraDetail::Bind(Binder<UniAuraDetail>& bind) {
  bind.Inherit<BookCard>()
      .Field("atkText", &UniAuraDetail::atkText)
      .Field("defText", &UniAuraDetail::defText)
      .Field("restText", &UniAuraDetail::restText);
}

void UniAuraDetail::Init(const AuraRecord& auraData, Action _onReturn, bool _isVisible) {
  Present(auraData, std::move(_onReturn));
  atkText->SetText("+" + auraData["atk"].Text() + "%");
  defText->SetText("+" + auraData["def"].Text() + "%");
  restText->SetText(auraData["rest"].Text() + "回");
  if (!_isVisible) Conceal();
}

}  // namespace urchin
