/*
 * Runs the story as a list of member functions, which OnClick calls one by one through `count`. A
 * step that takes time, such as a fade or the name dialog, sets `isEnabled` to false, and the last
 * callback of its chain sets it back, so taps in between are dropped. The steps share `obj`, the
 * one prop: what one step puts there a later one destroys, so they work only in the order of the
 * list. The tap after the last step reaches End.
 */
#include "framework/scenes/Opening.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/scenes/InputName.h"
#include "framework/scenes/PageFilter.h"
#include "framework/scenes/PageManager.h"
#include "framework/shell/SocialInfo.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/Tweener.h"

namespace urchin {
namespace {

constexpr Vec2 kUniPosition{0, -98};
constexpr int kClosingFadeFrames = 60;
constexpr float kNextFrame = 0.001f;  // In seconds.

}  // namespace

URCHIN_COMPONENT(Opening);

void Opening::Bind(Binder<Opening>& bind) {
  bind.Field("back1", &Opening::back1)
      .Field("back2", &Opening::back2)
      .Field("tapText", &Opening::tapText)
      .Field("storyText", &Opening::storyText)
      .Field("godFrame1", &Opening::godFrame1)
      .Field("godFrame2", &Opening::godFrame2)
      .Field("manFrame1", &Opening::manFrame1)
      .Field("manFrame2", &Opening::manFrame2)
      .Field("manFrame3", &Opening::manFrame3)
      .Field("man", &Opening::man)
      .Field("god", &Opening::god)
      .Field("filter", &Opening::filter)
      .Field("inputName", &Opening::inputName)
      .Field("smellPrefab", &Opening::smellPrefab)
      .Field("uniPrefab", &Opening::uniPrefab)
      .Field("warningPrefab", &Opening::warningPrefab)
      .Handler("OnClick", &Opening::OnClick);
}

void Opening::Init() {
  SocialSound::Instance().Play("story");
  isEnabled = true;
  speech.Clear();
  // SetInputName has to come before Story6_1, which speaks the name that it sets.
  storyList = {&Opening::Story0,  &Opening::Story1,  &Opening::Story2,       &Opening::Story3,   &Opening::Story4,
               &Opening::Story5,  &Opening::Story6,  &Opening::SetInputName, &Opening::Story6_1, &Opening::Story7,
               &Opening::Story8,  &Opening::Story9,  &Opening::Story10,      &Opening::Story11,  &Opening::Story12,
               &Opening::Story13, &Opening::Story14, &Opening::Story15,      &Opening::Story16,  &Opening::Story17,
               &Opening::Story18, &Opening::Story19, &Opening::Story20,      &Opening::Story21};
  count = 0;
}

void Opening::OnClick() {
  if (!isEnabled) return;
  if (count == storyList.size()) return End();
  // `count` is raised before the step runs, so that a step which leads back to OnClick, as
  // SetInputName does, gets the step after it and not itself again. Once all 24 steps have run,
  // `count` is 24 and the next call ends the story.
  std::invoke(storyList[count++], this);
}

void Opening::End() {
  // Further taps are dropped while the scene changes.
  isEnabled = false;
  if (SocialInfo::Instance().IsNewUser) {
    PageManager::Instance().ChangeScene("Growth", Cover::Black);
  } else {
    node().Destroy();
  }
}

void Opening::Story0() {
  tapText->Destroy();
  speech.Say(*godFrame1, "私は、神だ。。。");
}

void Opening::Story1() {
  speech.Say(*godFrame1, "ん？");
  obj = Instantiate(smellPrefab, node());
}

void Opening::Story2() { speech.Say(*godFrame2, "なにやら下界からいい匂いがするな。。。"); }

void Opening::Story3() { speech.Say(*godFrame2, "なんだ、あの最下級下民が食べているあれは？？？"); }

// Starts a chain that ends in OnUncoveredShore: the cover closes, the scenery is swapped behind
// it, and the cover opens again. Taps are off until then.
void Opening::Story4() {
  isEnabled = false;
  god->SetTrigger("FadeIn");
  // The cover is a child of the filter's node, so that node must lie in front of its siblings to
  // hide them.
  filter->node().MoveToFront();
  filter->StartFadeOut(Callback(this, &Opening::OnCoveredHeaven));
}

// Runs once the screen is hidden, so that the swap is not seen. The prop that goes is the one from
// Story1.
void Opening::OnCoveredHeaven() {
  obj->Destroy();
  speech.Clear();
  back1->SetActive(false);
  back2->SetActive(true);
  filter->StartFadeIn(Callback(this, &Opening::OnUncoveredShore));
}

void Opening::OnUncoveredShore() {
  isEnabled = true;
  god->node().SetActive(true);
  man->node().SetActive(true);
  man->SetTrigger("Eat");
}

void Opening::Story5() { speech.Say(*godFrame2, "そこの下民、\nおまえは、何を食べているのだ？"); }

void Opening::Story6() {
  speech.Say(*manFrame1, "うにだよ。それに下民ってなんだよ。俺は、、、");
  man->SetTrigger("Idle");
  // This prop stays on stage through the name dialog and the steps after it, until Story9 destroys
  // it.
  obj = Instantiate(uniPrefab, node());
  obj->position = kUniPosition;
}

// A new player gets the dialog, and the story waits for its answer. A returning one already has a
// name, so this step only copies it.
void Opening::SetInputName() {
  if (!SocialInfo::Instance().IsNewUser) {
    userName = SocialInfo::Instance().UserName;
    // There is nothing to see in this step, so it calls for the next one itself and the player
    // need not tap twice.
    CallAfter(kNextFrame, Callback(this, &Opening::OnClick));
    return;
  }
  isEnabled = false;
  inputName->node().SetActive(true);
  inputName->Init(Callback(this, &Opening::OnReturnFromInputName));
  inputName->node().MoveToFront();
}

void Opening::OnReturnFromInputName(const std::string& name) {
  // Stored in SocialInfo too, where a later showing of the story finds it for a returning player.
  userName = SocialInfo::Instance().UserName = name;
  // This must come before the OnClick below, which would otherwise return at once and leave the
  // story without its next line.
  isEnabled = true;
  inputName->node().SetActive(false);
  OnClick();
}

void Opening::Story6_1() { speech.Say(*manFrame1, userName + "だよ"); }

void Opening::Story7() { speech.Say(*godFrame2, "それは、うにというのか、どれ私によこしなさい。"); }

void Opening::Story8() {
  speech.Say(*manFrame3, "なんだこいつえらそーに。");
  man->SetTrigger("Annoyed");
}

void Opening::Story9() {
  speech.Clear();
  god->SetTrigger("Eat");
  man->SetTrigger("Shock");
  obj->Destroy();
}

void Opening::Story10() {
  god->SetTrigger("Idle2");
  // Story9 has emptied the stage, so `obj` is free for this prop, which lasts for one step.
  obj = Instantiate(warningPrefab, node());
}

void Opening::Story11() {
  obj->Destroy();
  god->SetTrigger("Eat");
  speech.Say(*godFrame2, "なんだ、これは、天上界でのレベル「極上」ではないか。");
}

void Opening::Story12() {
  speech.Say(*manFrame3, "なんだこいつあやしいな。");
  man->SetTrigger("Idle");
}

void Opening::Story13() {
  god->SetTrigger("Idle");
  speech.Say(*godFrame2, "これ下民、これは何なのだ？");
}

void Opening::Story14() {
  speech.Say(*manFrame2, "だから「うに」だっつーの。");
  man->SetTrigger("Annoyed");
}

void Opening::Story15() { speech.Say(*godFrame2, "これ下民、この「うに」を私に提供しなさい。"); }

void Opening::Story16() {
  speech.Say(*manFrame1, "もうねーよ。");
  man->SetTrigger("Idle");
}

void Opening::Story17() {
  speech.Say(*godFrame2, "極上の「うに」を私に提供したら金をやろう。");
  god->SetTrigger("Smug");
}

void Opening::Story18() { speech.Say(*manFrame1, "お前、誰だよ。"); }

void Opening::Story19() { speech.Say(*godFrame1, "私は、神だ。"); }

void Opening::Story20() {
  speech.Say(*manFrame2, "神が金にものを言わすなよ。。。");
  man->SetTrigger("Annoyed");
}

// The last step. Taps stay off until the closing text has faded in, and the next one then ends the
// story.
void Opening::Story21() {
  isEnabled = false;
  filter->StartFadeOut(Callback(this, &Opening::OnCoveredShore));
}

void Opening::OnCoveredShore() {
  // No fade-in follows this time: the cover stays, and the text has to lie in front of it to be
  // seen.
  storyText->MoveToFront();
  storyText->SetActive(true);
  // Set before the tween, which takes it to 1 over 60 frames; the text would otherwise stand there
  // in full at once.
  storyText->Get<CanvasGroup>().alpha = 0;
  Tweener::Instance().Execute(*storyText, kClosingFadeFrames, "linear", {.alpha = 1},
                              Callback(this, &Opening::OnCompleteFadeOut));
}

}  // namespace urchin
