/*
 * Completes the shared card with the attack value; Conceal comes after Present, which puts in the
 * picture that it blackens.
 */
#include "collection/books/SummonDetail.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace urchin {

URCHIN_COMPONENT(SummonDetail);

void SummonDetail::Bind(Binder<SummonDetail>& bind) {
  bind.Inherit<BookCard>().Field("atkText", &SummonDetail::atkText);
}

void SummonDetail::Init(const SummonRecord& summonData, Action _onReturn, bool _isVisible) {
  Present(summonData, std::move(_onReturn));
  atkText->SetText(summonData["atk"].Text() + "V");
  if (!_isVisible) Conceal();
}

}  // namespace urchin
