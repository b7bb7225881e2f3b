/*
 * Turns a held button into repeated sprays and shows the state of the Extract that they use up. A
 * press starts a routine that sprays at once and then every 0.1 seconds, until the finger lifts or
 * extract.rest is used up. Separately, UpdateStage advances the Extract and copies its figures to
 * the labels and the gauge. The viper tonic has a longer path: a click raises theWorld and asks,
 * either answer lowers it, and a yes spends a ticket on the server before the boost begins.
 */
#include "home/field/SplayStage.h"

#include <fmt/format.h>

#include "engine/animation/Particles.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/data/ImageLoader.h"
#include "framework/shell/SocialInfo.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/Alert.h"
#include "home/field/MamushiFilter.h"
#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

constexpr float kRepeatSeconds = 0.1f;
constexpr float kMistAlpha = 130.f / 255;
constexpr int kViperTicket = 2;
constexpr Vec2 kFullGauge{127, 17};  // The fill at the top of level 4; the viper boost runs past it.

/// From "red,green,blue", each up to 255. A channel that is missing is full.
Color MistColor(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, ",");
  const auto channel = [&parts](size_t index) {
    // A part that isn't a number counts as 255, so it is full too. "255,51" gives red 1, green 0.2
    // and blue 1.
    return index < parts.size() ? ParseNumber<float>(Trim(parts[index])).value_or(255) / 255 : 1;
  };
  return {channel(0), channel(1), channel(2), kMistAlpha};
}

/// The shell takes the ticket count out of every reply that carries one, before the reply's own handler runs.
bool CountsTickets(const JsonValue& reply) {
  if (!reply.IsObject() || !reply.Has("mamushi")) return false;
  const JsonValue count = reply["mamushi"];
  // The count must also read as a whole number. Otherwise the caller takes the reply as one
  // without a count.
  return !count.IsObject() && !count.IsArray() && ParseNumber<int>(count.Text());
}

}  // namespace

URCHIN_COMPONENT(SplayStage);

void SplayStage::Bind(Binder<SplayStage>& bind) {
  bind.Field("splayPrefab", &SplayStage::splayPrefab)
      .Field("heartPrefab", &SplayStage::heartPrefab)
      .Field("restText", &SplayStage::restText)
      .Field("timeText", &SplayStage::timeText)
      .Field("exMsg", &SplayStage::exMsg)
      .Field("exTextures", &SplayStage::exTextures)
      .Field("meter", &SplayStage::meter)
      .Field("gauge", &SplayStage::gauge)
      .Field("overfill", &SplayStage::overfill)
      .Field("splayButton", &SplayStage::splayButton)
      .Field("mamushiButton", &SplayStage::mamushiButton)
      .Field("mamushiText", &SplayStage::mamushiText)
      .Field("mamushiFilter", &SplayStage::mamushiFilter)
      .Handler("OnDownSplayButton", &SplayStage::OnDownSplayButton)
      .Handler("OnUpSplayButton", &SplayStage::OnUpSplayButton)
      .Handler("OnClickMamushiButton", &SplayStage::OnClickMamushiButton);
}

void SplayStage::Init(const JsonValue& _extractData) {
  GrowthInfo& growth = GrowthInfo::Instance();
  growth.extractLoad = Callback(this, &SplayStage::ExtractLoad);
  growth.extractInit = Callback(&extract, &Extract::Init);
  growth.addMamushi = &SplayStage::AddMamushi;
  growth.setMamushi = Callback(this, &SplayStage::SetMamushi);
  ExtractLoad(_extractData);
  extract.Init();
  // Shows the count that GrowthInfo already holds, which AddMamushi may have raised while there
  // was no button.
  SetMamushi(growth.mamushi);
}

void SplayStage::ExtractLoad(const JsonValue& _extractData) {
  GrowthInfo::Instance().exlevel = _extractData["ex_id"].Int();
  splayButton->Find<Text>("NameBoard/Text").SetText(_extractData["name"].Text());
  splayButton->Find<ImageLoader>("Main").Load(_extractData["button1_filename"].Text(), &RawImage::SetNativeSize);
  splayButton->Find<ImageLoader>("Push").Load(_extractData["button2_filename"].Text(), &RawImage::SetNativeSize);
  mistColor = MistColor(_extractData["color"].Text());
}

void SplayStage::UpdateStage() {
  // Runs first, so that the labels and the gauge below show the state after this slice.
  extract.UpdateExtract();
  UpdateExtractValidity();
  restText->SetText(std::to_string(extract.rest));
  timeText->SetText(extract.restTimeStr);
  mamushiFilter->node().SetActive(GrowthInfo::Instance().exValidityCount > GrowthConfig::exValidityMax);
}

void SplayStage::UpdateExtractValidity() {
  // The top level has no picture of its own: the one shown before it stays.
  if (extract.validity < Extract::kTopLevel) exMsg->texture = exTextures.at(extract.validity);
  // A scale of 0.5 makes the fill 63.5 wide. Above 1 it grows past 127, and the overfill appears.
  meter->size = {extract.scale * kFullGauge.x, kFullGauge.y};
  overfill->SetActive(extract.scale > 1);
  gauge->position = {};
}

void SplayStage::OnDownSplayButton() {
  // Ends a routine that is still running, so that a second press without a release between them
  // doesn't spray at double speed.
  splayUpdate.Stop();
  splayUpdate = StartRoutine(SplayUpdate());
  SocialSound::Instance().PlaySe("extouch");
}

Routine SplayStage::SplayUpdate() {
  while (extract.rest > 0) {
    ExecuteSplay();
    co_await Seconds(kRepeatSeconds);
  }
}

void SplayStage::ExecuteSplay() {
  // The exchange clears the flag as it reads it, so the hint about holding the button shows for
  // one spray only.
  if (std::exchange(SocialInfo::Instance().firstEx, false)) Alert::ShowText("長押しできるぞ", true);
  SocialSound::Instance().PlaySe("splay");
  Instantiate<Particles>(splayPrefab, node()).startColor = mistColor;
  extract.Execute();
  const GrowthInfo& growth = GrowthInfo::Instance();
  if (growth.ex == Extract::kTopLevel) Instantiate(heartPrefab, node());
  // Tells the entrusted god of the spray; he counts it towards his next comment.
  growth.kamiSplay();
}

void SplayStage::AddMamushi(int _count) {
  GrowthInfo& growth = GrowthInfo::Instance();
  // Added in 64 bits and then cut to the range of int: one more at 2147483647 stays there instead
  // of overflowing.
  growth.mamushi = Saturate<int>(int64_t{growth.mamushi} + _count);
  // Goes through the callback because this method is static and has no labels of its own to
  // update.
  growth.setMamushi(growth.mamushi);
}

void SplayStage::SetMamushi(int _count) {
  GrowthInfo::Instance().mamushi = _count;
  mamushiText->SetText(_count > 0 ? fmt::format("×{}", _count) : "");
  mamushiButton->SetActive(_count > 0);
}

void SplayStage::OnClickMamushiButton() {
  GrowthInfo& growth = GrowthInfo::Instance();
  if (!growth.enemies.empty()) return Alert::ShowText("敵を倒せ！", true);
  // Uni::OnHarvest takes nothing while this is set, so both answers to the question must clear it.
  growth.theWorld = true;
  Alert::ShowSpendingConfirm("本当に媚薬マムシを使うのか？\nギンギン！ギンギン！", "はい", "いいえ",
                             Callback(this, &SplayStage::ExecuteMamushi), Callback(this, &SplayStage::CancelMamushi));
}

void SplayStage::CancelMamushi() { GrowthInfo::Instance().theWorld = false; }

void SplayStage::ExecuteMamushi() {
  GrowthInfo::Instance().theWorld = false;
  SocialInfo::Instance().ServiceWithLoading("user/remove_ticket", {{"ticket_id", kViperTicket}, {"count", 1}},
                                            Callback(this, &SplayStage::OnSuccessMamushi));
}

void SplayStage::OnSuccessMamushi(const JsonValue& _result) {
  // The boost waits for the server's success, so a failed request doesn't start it.
  extract.UseMamushi();
  // Subtracts here only if the reply had no usable count. With 3 tickets and a reply that says 2,
  // subtracting again would leave 1.
  if (!CountsTickets(_result)) AddMamushi(-1);
}

}  // namespace urchin
