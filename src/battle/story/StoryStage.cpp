/*
 * Runs a story one tap at a time. Open covers the screen, swaps in the backdrop and uncovers it;
 * from then on OnClick asks the subclass to play the current step. Talk and TalkNarration are what
 * a step uses to put words up. Both share `isNarration`, which tells whether the cover is down,
 * and `isEnabled`, which drops taps while a fade runs.
 */
#include "battle/story/StoryStage.h"

#include "engine/scene/Binder.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/Tweener.h"

namespace urchin {
namespace {

constexpr int kNarrationFadeFrames = 40;

}  // namespace

void StoryStage::Bind(Binder<StoryStage>& bind) {
  bind.Field("god", &StoryStage::god)
      .Field("man", &StoryStage::man)
      .Field("godFrame", &StoryStage::godFrame)
      .Field("manFrame", &StoryStage::manFrame)
      .Field("narrationText", &StoryStage::narrationText)
      .Field("filter", &StoryStage::filter)
      .Field("background", &StoryStage::background)
      .Field("tap", &StoryStage::tap)
      .Handler("OnClick", &StoryStage::OnClick);
}

void StoryStage::Open(int steps, Action _onReturn) {
  SocialSound::Instance().Play("story");
  total = steps;
  onReturn = std::move(_onReturn);
  Dispose();
  // The backdrop stays hidden until the cover is down, so its appearance is not seen.
  background->SetActive(false);
  filter->StartFadeOut(Callback(this, &StoryStage::OnCompleteStartFadeOut));
}

void StoryStage::OnCompleteStartFadeOut() {
  background->SetActive(true);
  tap->SetActive(true);
  filter->StartFadeIn(Callback(this, &StoryStage::OnCompleteStartFadeIn));
}

void StoryStage::OnClick() {
  if (!isEnabled) return;
  // With three steps, taps one to three play steps 0 to 2 and the fourth leaves.
  if (count >= total) return CallOnce(onReturn);
  OnProceedStory();
  ++count;
}

void StoryStage::Dispose() {
  tap->SetActive(false);
  speech.Clear();
  narrationText->node().SetActive(false);
}

void StoryStage::ShowFigures(bool areShown) {
  god->node().SetActive(areShown);
  man->node().SetActive(areShown);
}

void StoryStage::Talk(SpeechFrame& frame, std::string _msg) {
  Dispose();
  ShowFigures(true);
  speech.Say(frame, std::move(_msg));
  // After narration the cover is still down, so it must lift before taps count again.
  if (!isNarration) return;
  isEnabled = false;
  filter->StartFadeIn(Callback(this, &StoryStage::OnCompleteFadeIn));
}

void StoryStage::TalkNarration(std::string _msg) {
  Dispose();
  isEnabled = false;
  narrationText->SetText(std::move(_msg));
  // A second narration in a row finds the cover already down and skips the fade-out.
  if (std::exchange(isNarration, true)) return OnCompleteFadeOut();
  filter->StartFadeOut(Callback(this, &StoryStage::OnCompleteFadeOut));
}

void StoryStage::OnCompleteFadeOut() {
  Node& narration = narrationText->node();
  narration.SetActive(true);
  narration.Get<CanvasGroup>().alpha = 0;
  Tweener::Instance().Execute(narration, kNarrationFadeFrames, "linear", {.alpha = 1},
                              Callback(this, [this] { isEnabled = true; }));
}

void StoryStage::OnCompleteFadeIn() {
  isEnabled = true;
  isNarration = false;
}

}  // namespace urchin
