/*
 * Plays an ending as a chain of small steps, each a method that shows a line, triggers an
 * animation, or both. Init fills storyList first and then opens the stage with the number of
 * steps. Some steps depend on earlier ones, such as Story6_1, which destroys what Story6 created,
 * so the order of the table matters as much as the methods do.
 */
#include "battle/story/Ending15.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/scene/Binder.h"

namespace urchin {
namespace {

constexpr Vec2 kUniPosition{0, -98};
constexpr float kHoldSeconds = 1;

}  // namespace

URCHIN_COMPONENT(Ending15);

void Ending15::Bind(Binder<Ending15>& bind) {
  bind.Inherit<StoryStage>()
      .Field("godFrame2", &Ending15::godFrame2)
      .Field("manFrame2", &Ending15::manFrame2)
      .Field("paper", &Ending15::paper)
      .Field("uniPrefab", &Ending15::uniPrefab);
}

void Ending15::Init(Action _onReturn) {
  // Must come before Open, which is given the size of the list.
  SetStory();
  Open(static_cast<int>(storyList.size()), std::move(_onReturn));
}

void Ending15::SetStory() {
  // The order here is the order of the play, and the names are not indices: with Story6_1 at index
  // 7, Story7 sits at 8, and after Story15_1 the names lag by two. A new step needs an entry here
  // as well as a method.
  storyList = {&Ending15::Story0,  &Ending15::Story1,  &Ending15::Story2,    &Ending15::Story3,  &Ending15::Story4,
               &Ending15::Story5,  &Ending15::Story6,  &Ending15::Story6_1,  &Ending15::Story7,  &Ending15::Story8,
               &Ending15::Story9,  &Ending15::Story10, &Ending15::Story11,   &Ending15::Story12, &Ending15::Story13,
               &Ending15::Story14, &Ending15::Story15, &Ending15::Story15_1, &Ending15::Story16, &Ending15::Story17,
               &Ending15::Story18, &Ending15::Story19, &Ending15::Story20,   &Ending15::Story21, &Ending15::Story22,
               &Ending15::Story23, &Ending15::Story24, &Ending15::Story25,   &Ending15::Story26, &Ending15::Story27,
               &Ending15::Story28, &Ending15::Story29, &Ending15::Story30,   &Ending15::Story31};
}

void Ending15::OnCompleteStartFadeOut() {
  Log("OnCompletFadeOut");
  StoryStage::OnCompleteStartFadeOut();
}

void Ending15::OnCompleteStartFadeIn() {
  Log("OnCompleteStartFadeIn");
  StoryStage::OnCompleteStartFadeIn();
}

// Used by the two steps that show an animation without speech, Story13 and Story17. CompFurafura
// follows one second later.
void Ending15::HoldTaps() {
  isEnabled = false;
  CallAfter(kHoldSeconds, Callback(this, &Ending15::CompFurafura));
}

void Ending15::Story0() { TalkGod("竜王は倒れた。\n長く苦しい戦いであった。。。"); }
void Ending15::Story1() { TalkGod("とくに、待っているあいだの\nひまさが苦しかった。"); }

void Ending15::Story2() {
  TalkMan("戦ったのは\n俺とうにだよ。");
  man->SetTrigger("Annoyed");
}

void Ending15::Story3() { TalkGod("さて下民。\n約束のものは、どうした。"); }
void Ending15::Story4() { TalkGod("あの日と同じ「極上」のうに。\n私はまだ、受け取っておらんぞ。"); }

void Ending15::Story5() {
  TalkMan("わかってるよ。\n竜王から守りぬいた\nとっておきだ。");
  man->SetTrigger("Idle");
}

void Ending15::Story6() {
  TalkMan("ほら、食えよ。\n俺の最高傑作だ。");
  // Kept in a member because the next step, Story6_1, has to destroy it.
  obj = Instantiate(uniPrefab, node());
  obj->position = kUniPosition;
}

void Ending15::Story6_1() {
  Dispose();
  ShowFigures(true);
  god->SetTrigger("Eat");
  obj->Destroy();
}

void Ending15::Story7() { TalkGod("こ、これは。。。！\n海が、口の中で土下座しておる！"); }

void Ending15::Story8() {
  TalkGod("極上。。。いや、超極上だ。\n下民よ、よくぞここまで育てた。");
  // Sends Idle after the Eat trigger of Story6_1.
  god->SetTrigger("Idle");
}

void Ending15::Story9() { TalkMan("へへっ。。。\nで、約束の金は？"); }
void Ending15::Story10() { TalkGod("うむ。天上界の全財産を\nおまえにやろう。"); }

void Ending15::Story11() {
  TalkMan("まじで！？\nお前、神かよ！");
  man->SetTrigger("Happy");
}

void Ending15::Story12() { TalkGod("私は、神だ。\nでは、金庫の暗証番号を言うぞ。"); }

void Ending15::Story13() {
  Dispose();
  ShowFigures(true);
  god->SetTrigger("Furafura");
  HoldTaps();
}

void Ending15::Story14() {
  // From here to Story28 both figures speak through the second pair of talk methods; Story30 goes
  // back to the first.
  TalkMan2("おい！\nどうした！");
  man->SetTrigger("Shock");
}

void Ending15::Story15() { TalkGod2("どうやら、私にも\nお迎えが来たようだ。。。"); }
// A step of its own, so the god's frame disappears for a beat before Story16 brings his next
// words.
void Ending15::Story15_1() { godFrame2->Hide(); }
// The number breaks off after its first digit, "seven". Story18 relies on that when the man shouts
// for three more digits.
void Ending15::Story16() { TalkGod2("よく聞け。。。\n番号は、なな。。。"); }

void Ending15::Story17() {
  godFrame2->Hide();
  // Plays without a clip name, while Story27 and Story30 choose "Leave" and "Cured" on the same
  // Animation.
  node().Get<Animation>().Play();
  HoldTaps();
}

void Ending15::Story18() { TalkMan2("死ぬな！\nあと三けた！"); }
void Ending15::Story19() { TalkGod2("痛い。。。そよ風が\n当たるだけで痛い。。。"); }
void Ending15::Story20() { TalkMan2("どこがだ！\n胸か！？"); }
void Ending15::Story21() { TalkGod2("足の、親指の、つけ根。。。"); }

void Ending15::Story22() {
  TalkMan2("痛風じゃ\nねーか！");
  man->SetTrigger("Annoyed");
}

void Ending15::Story23() { TalkGod2("あまりの痛さに、\n番号も忘れた。。。"); }

void Ending15::Story24() {
  TalkMan2("思い出せ！\n今すぐ！");
  man->SetTrigger("Shock");
}

void Ending15::Story25() { TalkGod2("医者へ行く。さらばだ、わが友、\nえーと。。。下民。"); }

void Ending15::Story26() {
  TalkMan2("名前、最初に\n教えただろ！");
  man->SetTrigger("Annoyed");
}

void Ending15::Story27() {
  TalkMan2("おい待て！\n俺の全財産！");
  node().Get<Animation>().PlayClip("Leave");
  man->SetTrigger("Shock");
}

void Ending15::Story28() { TalkMan2("この世に神は\nいねーのか！"); }

void Ending15::Story29() {
  // The literals join into one text. Its last words, "or so it seemed", prepare the god's return
  // in Story30.
  TalkNarration(
      "神は、医者にしかられた。\n「うには、一日一個まで」\n\n"
      "こうして、長かった献上の日々は\n静かに幕をおろした。\n\n。。。かに見えた。");
}

void Ending15::Story30() {
  // The man's question about a piece of paper leads to the last step, which reveals it.
  TalkMan("なんでまた\n来てんだよ。\nん？この紙は？");
  node().Get<Animation>().PlayClip("Cured");
  god->SetTrigger("Smug");
  man->SetTrigger("Annoyed");
}

void Ending15::Story31() {
  // The paper is switched on before its animation is started.
  paper->SetActive(true);
  paper->Get<Animation>().Play();
}

}  // namespace urchin
