/*
 * Writes a boss's real figures on the card and, for one that is not visible, covers them with
 * question marks.
 */
#include "battle/select/BossBookDetail.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "framework/util/Converter.h"

namespace urchin {

URCHIN_COMPONENT(BossBookDetail);

void BossBookDetail::Bind(Binder<BossBookDetail>& bind) {
  bind.Inherit<BookCard>()
      .Field("hpText", &BossBookDetail::hpText)
      .Field("atkText", &BossBookDetail::atkText)
      .Field("defText", &BossBookDetail::defText);
}

void BossBookDetail::Init(const JsonValue& _data, Action _onReturn, bool _isVisible) {
  Present(_data, std::move(_onReturn));
  hpText->SetText(Converter::GetJpNumeric(_data["hp"].Long()));
  atkText->SetText(Converter::GetJpNumeric(_data["atk"].Long()));
  defText->SetText(Converter::GetJpNumeric(_data["def"].Long()));
  // The masking must stay last: the lines above put the real numbers into the same texts, and
  // would undo it if they ran afterwards.
  if (_isVisible) return;
  Blacken();
  for (const Ref<Text>& text : {nameText, hpText, atkText, defText}) text->SetText("???");
  descriptionText->SetText("?????");
}

}  // namespace urchin
