/*
 * Fills the card for one drawn thing and closes it on return. Set shows the picture and texts at
 * once but only stores the rarity; the stars wait until SetStarAnimation is called.
 */
#include "heaven/gacha/GachaResult.h"

#include "engine/core/JsonValue.h"
#include "engine/scene/Binder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/data/ImageLoader.h"
#include "heaven/gacha/GachaRareAnimation.h"

namespace urchin {

URCHIN_COMPONENT(GachaResult);

void GachaResult::Bind(Binder<GachaResult>& bind) {
  bind.Field("image", &GachaResult::image)
      .Field("nameText", &GachaResult::nameText)
      .Field("descriptionText", &GachaResult::descriptionText)
      .Field("ticketImage", &GachaResult::ticketImage)
      .Field("rareAnimation", &GachaResult::rareAnimation)
      .Handler("OnClickReturnButton", &GachaResult::OnClickReturnButton);
}

void GachaResult::Set(DrawKind _type, const JsonValue& _data, const std::string& _typeName, Action _onReturn) {
  onReturn = std::move(_onReturn);
  const bool isNote = _type == DrawKind::Note;
  image->Load(_data["filename"].Text());
  // Set for every kind, so a note's picture is half transparent and the others are opaque.
  image->node().Get<RawImage>().color = PictureColorOf(_type);
  ticketImage->SetActive(isNote);
  // A note shows a fixed name in place of the type and name, while the picture and description
  // still come from the record.
  nameText->SetText(isNote ? "神の裏手型" : _typeName + ":" + _data["name"].Text());
  descriptionText->SetText(_data["description"].Text());
  rare = _data["rare"].Int();
}

void GachaResult::SetStarAnimation() { rareAnimation->Set(rare); }

void GachaResult::OnClickReturnButton() {
  // The owner is told first, while the card still exists.
  onReturn();
  node().Destroy();
}

}  // namespace urchin
