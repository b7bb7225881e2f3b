/*
 * Keeps the god's remaining time in GrowthInfo::kamiRestTime, in milliseconds, and drives his
 * picture, his comments and his departure from it. Init leaves two callbacks in GrowthInfo, by
 * which the rest of the field calls him or tells him of a spray. UpdateStage takes each slice off
 * the time. When it runs out, a fade starts and the time is held at 1 until the fade ends; a new
 * call before that takes the fade back.
 */
#include "home/field/KamiStage.h"

#include "engine/scene/Binder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/Alert.h"
#include "framework/ui/PrefabManager.h"
#include "framework/util/Converter.h"
#include "home/field/Comments.h"
#include "home/field/TapBlow.h"
#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

constexpr Vec2 kFlashReach{55.5f, 124};

}  // namespace

URCHIN_COMPONENT(KamiStage);

void KamiStage::Bind(Binder<KamiStage>& bind) {
  bind.Field("restText", &KamiStage::restText)
      .Field("kamiImage", &KamiStage::kamiImage)
      .Field("kamiEffectImage", &KamiStage::kamiEffectImage)
      .Field("commentText", &KamiStage::commentText)
      .Field("rareGod", &KamiStage::rareGod)
      .Handler("OnClickKami", &KamiStage::OnClickKami);
}

void KamiStage::Init() {
  GrowthInfo& growth = GrowthInfo::Instance();
  growth.callKami = Callback(this, &KamiStage::CallKami);
  growth.kamiSplay = Callback(this, &KamiStage::KamiSplay);
  if (growth.kamiRestTime > 0) Say(growth.godTopComments);
}

void KamiStage::CallKami() {
  GrowthInfo& growth = GrowthInfo::Instance();
  SocialSound::Instance().PlaySe("kami");
  Alert::ShowMsg(PrefabManager::AlertMsgKami());
  // The leftover is clamped before the addition, so a negative rest can't shorten the new time.
  // The sum stops at the limit as well.
  const int left = std::clamp(growth.kamiRestTime, 0, GrowthConfig::kamiTimeLimit);
  growth.kamiRestTime = std::min(left + GrowthConfig::kamiTime, GrowthConfig::kamiTimeLimit);

  const auto [god, effect] = PrefabManager::GodImage();
  kamiImage->texture = god;
  kamiImage->SetNativeSize();
  kamiEffectImage->texture = effect;
  kamiEffectImage->SetNativeSize();
  Say(growth.godTopComments);
  // Both are needed for a god called back during his fade: UpdateStage counts nothing while
  // isRemoving is set, and a fade left running would end by setting the new time to 0.
  isRemoving = false;
  leaving.Undo(node());
}

void KamiStage::UpdateStage() {
  GrowthInfo& growth = GrowthInfo::Instance();
  // Comes before the early return, so that the first slice after the fade, which finds the time at
  // 0, hides the node.
  node().SetActive(growth.kamiRestTime > 0);
  if (growth.kamiRestTime <= 0 || isRemoving) return;
  growth.kamiRestTime -= growth.diff;
  commentRest -= growth.diff;
  restText->SetText(Converter::GetRestHMS(growth.kamiRestTime * kTicksPerMillisecond));
  if (growth.kamiRestTime <= 0) RemoveKami();
  if (commentRest <= 0) Say(growth.godTopComments);
  if (!growth.isActive) growth.workingTime += growth.diff;
}

void KamiStage::RemoveKami() {
  GrowthInfo::Instance().kamiRestTime = 1;  // He still keeps enemies away while he fades.
  isRemoving = true;
  leaving.Start(node(), Callback(this, &KamiStage::OnCompleteRemoveKami));
}

void KamiStage::OnCompleteRemoveKami() {
  GrowthInfo::Instance().kamiRestTime = 0;
  isRemoving = false;
}

void KamiStage::OnClickKami() {
  TapBlow::Play(kFlashReach);
  // From 10, the tenth tap reaches 0, draws a comment and sets the count back to 10.
  if (--tapCommentRest <= 0) {
    tapCommentRest = tapCommentCount;
    Say(GrowthInfo::Instance().godTapComments);
  }
  if (kamiImage->texture != rareGod) kamiImage->texture = PrefabManager::GodDamageImage();
}

void KamiStage::KamiSplay() {
  const GrowthInfo& growth = GrowthInfo::Instance();
  // The counter stands last in the condition, so a spray counts only while he is present and not
  // leaving.
  if (growth.kamiRestTime <= 0 || isRemoving || --splayCommentRest > 0) return;
  splayCommentRest = splayCommentCount;
  Say(growth.godSplayComments);
}

void KamiStage::Say(const JsonValue& comments) {
  // A comment of any kind restarts the wait for the next timed one.
  commentRest = commentTime;
  commentText->SetText(PickComment(comments));
}

}  // namespace urchin
