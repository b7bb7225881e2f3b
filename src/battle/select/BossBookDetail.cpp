#include "battle/select/BossBookDetail.h"

#include "engine/scene/Binder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/data/ImageLoader.h"
#include "framework/ui/PrefabManager.h"
#include "framework/util/Converter.h"

namespace urchin {

URCHIN_COMPONENT(BossBookDetail);

void BossBookDetail::Bind(Binder<BossBookDetail>& bind) {
  bind.Inherit<FadingCard>()
      .Field("image", &BossBookDetail::image)
      .Field("attrIcon", &BossBookDetail::attrIcon)
      .Field("nameText", &BossBookDetail::nameText)
      .Field("hpText", &BossBookDetail::hpText)
      .Field("atkText", &BossBookDetail::atkText)
      .Field("defText", &BossBookDetail::defText)
      .Field("descriptionText", &BossBookDetail::descriptionText);
}

void BossBookDetail::Init(const JsonValue& _data, Action _onReturn, bool _isVisible) {
  onReturn = std::move(_onReturn);
  const auto status = [&](const char* key) { return _isVisible ? Converter::GetJpNumeric(_data[key].Long()) : "???"; };
  nameText->SetText(_isVisible ? _data["name"].Text() : "???");
  hpText->SetText(status("hp"));
  atkText->SetText(status("atk"));
  defText->SetText(status("def"));
  descriptionText->SetText(_isVisible ? _data["description"].Text() : "?????");
  attrIcon->texture = PrefabManager::GetUniAttributeIcon(_data["attribute"].Int());
  if (!_isVisible) image->node().Get<RawImage>().color = Color::Black();
  image->Load(_data["filename"].Text());
  FadeIn();
}

}  // namespace urchin
