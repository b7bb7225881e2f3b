#pragma once

#include <vector>

#include "battle/story/StoryStage.h"

namespace urchin {

/// The game's ending: the god gets his finest sea urchin at last, and the man very nearly gets paid.
class Ending15 : public StoryStage {
 public:
  static void Bind(Binder<Ending15>& bind);

  void Init(Action _onReturn);

 private:
  using Step = void (Ending15::*)();

  void SetStory();
  void OnProceedStory() override { (this->*storyList[count])(); }
  void OnCompleteStartFadeOut() override;
  void OnCompleteStartFadeIn() override;
  void TalkGod2(std::string _msg) { Talk(*godFrame2, std::move(_msg)); }
  void TalkMan2(std::string _msg) { Talk(*manFrame2, std::move(_msg)); }
  /// Drops taps for a moment, so that an animation is seen.
  void HoldTaps();
  void CompFurafura() { isEnabled = true; }

  // The tribute.
  void Story0();
  void Story1();
  void Story2();
  void Story3();
  void Story4();
  void Story5();
  void Story6();
  void Story6_1();
  void Story7();
  void Story8();
  void Story9();
  void Story10();
  void Story11();
  void Story12();

  // The god's last words.
  void Story13();
  void Story14();
  void Story15();
  void Story15_1();
  void Story16();
  void Story17();
  void Story18();
  void Story19();
  void Story20();
  void Story21();
  void Story22();
  void Story23();
  void Story24();
  void Story25();
  void Story26();
  void Story27();
  void Story28();

  // The doctor's orders.
  void Story29();
  void Story30();
  void Story31();

  Ref<SpeechFrame> godFrame2;
  Ref<SpeechFrame> manFrame2;
  Ref<Node> paper;
  Prefab uniPrefab;

  std::vector<Step> storyList;
  Ref<Node> obj;  // The sea urchin on offer.
};

}  // namespace urchin
