/*
 * Shows one sea urchin's growth and carries out its level-up and evolution. Init draws everything
 * from the record; after either success the new values go into that record and Init runs again
 * with _reload. A level-up is a single request from here. An evolution is left to a
 * UniTrainingEvolveConfirm page, which is built out of view, shown once its materials are drawn,
 * and destroyed when it hands over the new values.
 */
#include "collection/training/UniTrainingDetail.h"

#include <fmt/format.h>

#include "collection/Records.h"
#include "collection/training/UniTrainingEvolveConfirm.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/data/ImageLoader.h"
#include "framework/scenes/PageManager.h"
#include "framework/shell/SocialInfo.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/Alert.h"
#include "framework/ui/Meter.h"
#include "framework/ui/PrefabManager.h"
#include "framework/ui/QlButton.h"
#include "framework/util/Converter.h"
#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

// Only for the preview in ShowStatus; the real values come with the reply to the level-up.
constexpr float kGrowthPerLevel = 1.2f;

}  // namespace

URCHIN_COMPONENT(UniTrainingDetail);

void UniTrainingDetail::Bind(Binder<UniTrainingDetail>& bind) {
  bind.Inherit<FadingCard>()
      .Field("levelupButton", &UniTrainingDetail::levelupButton)
      .Field("evolveButton", &UniTrainingDetail::evolveButton)
      .Field("meter", &UniTrainingDetail::meter)
      .Field("hpMeter", &UniTrainingDetail::hpMeter)
      .Field("atkMeter", &UniTrainingDetail::atkMeter)
      .Field("defMeter", &UniTrainingDetail::defMeter)
      .Field("hpMeterNext", &UniTrainingDetail::hpMeterNext)
      .Field("atkMeterNext", &UniTrainingDetail::atkMeterNext)
      .Field("defMeterNext", &UniTrainingDetail::defMeterNext)
      .Field("image", &UniTrainingDetail::image)
      .Field("attrIcon", &UniTrainingDetail::attrIcon)
      .Field("shell", &UniTrainingDetail::shell)
      .Field("nameText", &UniTrainingDetail::nameText)
      .Field("levelText", &UniTrainingDetail::levelText)
      .Field("harvestText", &UniTrainingDetail::harvestText)
      .Field("hpText", &UniTrainingDetail::hpText)
      .Field("atkText", &UniTrainingDetail::atkText)
      .Field("defText", &UniTrainingDetail::defText)
      .Field("rapidText", &UniTrainingDetail::rapidText)
      .Handler("OnClickLevelUpButton", &UniTrainingDetail::OnClickLevelUpButton)
      .Handler("OnClickEvolveButton", &UniTrainingDetail::OnClickEvolveButton);
}

void UniTrainingDetail::Init(const UniRecord& _uniData, Action _onReturn, bool _reload) {
  uniData = _uniData;
  onReturn = std::move(_onReturn);
  // These two are copies of the record's fields, so a change to the record needs another Init
  // before ShowHarvest or OnSuccessLevelUp relies on them.
  count = uniData["harvest"].Int();
  ncount = uniData["n_count"].Int();

  ShowPortrait();
  ShowHarvest();
  ShowStatus("hp", *hpText, *hpMeter, *hpMeterNext);
  ShowStatus("atk", *atkText, *atkMeter, *atkMeterNext);
  ShowStatus("def", *defText, *defMeter, *defMeterNext);
  rapidText->SetText(PaceOf(uniData));
  evolveButton->node().SetActive(uniData["rank"].Int() < kMaxRank);
  if (!_reload) FadeIn();
}

void UniTrainingDetail::ShowPortrait() {
  nameText->SetText(uniData["name"].Text());
  levelText->SetText(CardLevelOf(uniData));
  attrIcon->texture = PrefabManager::GetUniAttributeIcon(uniData["attribute"].Int());
  shell->texture = PrefabManager::GetUniShellTexture(uniData["type"].Int());
  shell->node().SetActive(uniData["rank"].Int() == 1);
  // Loading hides the picture for a moment, which would blink at every level-up.
  if (const std::string picture = UniPictureOf(uniData); picture != image->FileName()) image->Load(picture);
}

void UniTrainingDetail::ShowHarvest() {
  const bool isLast = IsAtLastLevel(uniData);
  harvestText->SetText(isLast ? "<size=38>ＭＡＸ</size>" : fmt::format("必要収穫数  {}/{}", count, ncount));
  // With 3 of 10 harvests the meter gets 0.3 and the button is disabled. At the last level ncount
  // is 0, so the division must not be reached; the button is hidden then, whatever count >= ncount
  // gives.
  meter->Set(isLast ? 1 : static_cast<float>(count) / static_cast<float>(ncount));
  levelupButton->SetEnabled(count >= ncount);
  levelupButton->node().SetActive(!isLast);
}

void UniTrainingDetail::ShowStatus(std::string_view key, Text& text, Meter& now, Meter& next) {
  const int64_t value = uniData[key].Long();
  // The product is rounded down: 101 gives 121.2 and so 121. A float holds about seven digits, so
  // a large value is only approximate, and it goes to the meter alone.
  const auto nextValue = Saturate<int64_t>(std::floor(static_cast<float>(value) * kGrowthPerLevel));
  text.SetText(Converter::GetJpNumeric(value));
  now.SetAndAnimation(Converter::CalcStatusScale(value));
  next.SetAndAnimation(Converter::CalcStatusScale(nextValue));
  next.node().SetActive(!IsAtLastLevel(uniData));
}

void UniTrainingDetail::OnClickLevelUpButton() {
  SocialInfo::Instance().ServiceWithLoading("uni/level_up", {{"id", uniData["id"].Text()}},
                                            Callback(this, &UniTrainingDetail::OnSuccessLevelUp));
}

void UniTrainingDetail::OnSuccessLevelUp(const JsonValue& result) {
  const JsonValue growth = PickKeys(result, {"n_count", "hp", "atk", "def"});
  const int species = uniData["uni_id"].Int();
  // Uses the old ncount, so it must come before Init loads the new one. A surplus carries over: 12
  // harvests at a cost of 10 leave 2.
  const int harvestLeft = count - ncount;

  SocialSound::Instance().PlaySe("levelup");
  uniData.Set("harvest", harvestLeft);
  // The level is counted up here, whereas n_count and the three status values are taken from the
  // reply.
  uniData.Set("level", uniData["level"].Long() + 1);
  CopyKeys(growth, uniData);
  Alert::ShowMsg(PrefabManager::AlertMsgUniLevelup());
  ++GrowthInfo::Instance().uniLevel[species];
  GrowthInfo::Instance().uniHarvest[species] = harvestLeft;
  // onReturn goes in as a copy, which Init can then move back into the same member.
  Init(uniData, onReturn, /*_reload=*/true);
}

void UniTrainingDetail::OnClickEvolveButton() {
  confirm = PageManager::BuildOutOfView(PrefabManager::UniTrainingEvolveConfirm(), *SocialInfo::Instance().frontCanvas);
  // Stays invisible until OnCompleteLoadEvolve. If the materials cannot be fetched, the page
  // destroys itself without having been shown.
  confirm->Get<CanvasGroup>().alpha = 0;
  confirm->Get<UniTrainingEvolveConfirm>().Init(uniData, Callback(this, &UniTrainingDetail::OnCompleteLoadEvolve), {},
                                                Callback(this, &UniTrainingDetail::OnCompleteEvolve));
}

void UniTrainingDetail::OnCompleteLoadEvolve() {
  confirm->position = {};
  confirm->Get<UniTrainingEvolveConfirm>().FadeIn();
}

void UniTrainingDetail::OnCompleteEvolve(const JsonValue& evolved) {
  confirm->Destroy();
  // The harvest is not among these keys, so it keeps its count and is now measured against the new
  // n_count.
  CopyKeys(evolved, uniData);
  Init(uniData, onReturn, /*_reload=*/true);
}

}  // namespace urchin
