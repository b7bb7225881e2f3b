/*
 * Draws one sea urchin's record, or an empty state, on the card. Init and SetEmpty switch between
 * the two nodes, set the id that Id() reports and go through SetAura, which draws the worn aura or
 * dashes in its place. The record is kept because SetAura compares its attribute with the aura's.
 */
#include "collection/party/UniDeckSelectDetail.h"

#include <fmt/format.h>

#include "collection/Records.h"
#include "engine/scene/Binder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/data/ImageLoader.h"
#include "framework/ui/Meter.h"
#include "framework/ui/PrefabManager.h"
#include "framework/util/Converter.h"

namespace urchin {
namespace {

// The meter takes the value as scaled by CalcStatusScale, not the number that the text is made
// from.
void ShowStatus(Text& text, Meter& meter, int64_t value) {
  text.SetText(Converter::GetJpNumeric(value));
  meter.SetAndAnimation(Converter::CalcStatusScale(value));
}

}  // namespace

URCHIN_COMPONENT(UniDeckSelectDetail);

void UniDeckSelectDetail::Bind(Binder<UniDeckSelectDetail>& bind) {
  bind.Field("main", &UniDeckSelectDetail::main)
      .Field("empty", &UniDeckSelectDetail::empty)
      .Field("nameText", &UniDeckSelectDetail::nameText)
      .Field("levelText", &UniDeckSelectDetail::levelText)
      .Field("hpText", &UniDeckSelectDetail::hpText)
      .Field("atkText", &UniDeckSelectDetail::atkText)
      .Field("defText", &UniDeckSelectDetail::defText)
      .Field("rapidText", &UniDeckSelectDetail::rapidText)
      .Field("hpMeter", &UniDeckSelectDetail::hpMeter)
      .Field("atkMeter", &UniDeckSelectDetail::atkMeter)
      .Field("defMeter", &UniDeckSelectDetail::defMeter)
      .Field("attrIcon", &UniDeckSelectDetail::attrIcon)
      .Field("shell", &UniDeckSelectDetail::shell)
      .Field("image", &UniDeckSelectDetail::image)
      .Field("auraFrame", &UniDeckSelectDetail::auraFrame)
      .Field("auraImage", &UniDeckSelectDetail::auraImage)
      .Field("icon", &UniDeckSelectDetail::icon)
      .Field("auraAtkText", &UniDeckSelectDetail::auraAtkText)
      .Field("auraDefText", &UniDeckSelectDetail::auraDefText)
      .Field("auraRestText", &UniDeckSelectDetail::auraRestText);
}

void UniDeckSelectDetail::Init(const JsonValue& _uniData) {
  main->SetActive(true);
  empty->SetActive(false);
  // Has to be set before SetAura, which reads the attribute from it.
  uniData = _uniData;
  id = uniData["id"].Text();

  nameText->SetText(uniData["name"].Text());
  levelText->SetText(CardLevelOf(uniData));
  rapidText->SetText(PaceOf(uniData));
  attrIcon->texture = PrefabManager::GetUniAttributeIcon(uniData["attribute"].Int());

  const auto [hp, atk, def] = Converter::GetUniStatus(uniData);
  ShowStatus(*hpText, *hpMeter, hp);
  ShowStatus(*atkText, *atkMeter, atk);
  ShowStatus(*defText, *defMeter, def);
  SetAura(uniData["equipment"]);

  shell->texture = PrefabManager::GetUniShellTexture(uniData["type"].Int());
  // The texture is set at every rank, but the shell is visible at rank 1 alone.
  shell->node().SetActive(uniData["rank"].Int() == 1);
  image->Load(UniPictureOf(uniData));
}

void UniDeckSelectDetail::SetEmpty() {
  main->SetActive(false);
  empty->SetActive(true);
  id = std::string(kNoId);  // Not assigned from the pointer itself: GCC 12 warns falsely about that copy.
  // An empty object counts as nothing worn. The previous uniData stays, but SetAura does not read
  // it in that case.
  SetAura(JsonValue::MakeObject());
}

void UniDeckSelectDetail::SetAura(const JsonValue& equipment) {
  // The worn aura is the first element of equipment; an empty array or object means none. An aura
  // with atk 15 gives "+15%", and no aura gives "-".
  const bool isWorn = equipment.Count() > 0;
  const JsonValue aura = isWorn ? equipment[0] : JsonValue();
  auraAtkText->SetText(isWorn ? fmt::format("+{}%", aura["atk"].Text()) : "-");
  auraDefText->SetText(isWorn ? fmt::format("+{}%", aura["def"].Text()) : "-");
  auraRestText->SetText(isWorn ? fmt::format("{}回", aura["rest"].Text()) : "-");
  auraFrame->SetActive(isWorn);
  // isWorn is tested first, so the attributes are compared only when there is an aura.
  auraFrame->Find("UpText").SetActive(isWorn && aura["attribute"].Int() == uniData["attribute"].Int());
  // The frame is hidden by now, so its last picture and icon may stay.
  if (!isWorn) return;
  auraImage->Load(aura["filename"].Text());
  icon->texture = PrefabManager::GetUniAttributeIcon(aura["attribute"].Int());
}

}  // namespace urchin
