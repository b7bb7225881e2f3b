#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "framework/scenes/PageFilter.h"
#include "framework/scenes/SpeechFrame.h"

namespace urchin {

/// The stage of the stories that follow a victory: the god and the man in turns, a narrator on the covered screen,
/// and one step to a tap. Whoever opens the page removes it.
class StoryStage : public Component {
 public:
  static void Bind(Binder<StoryStage>& bind);

 protected:
  /// Covers what lies beneath and opens on the empty backdrop. The tap after the last step calls `_onReturn`, once.
  void Open(int steps, Action _onReturn);
  /// Plays step `count`.
  virtual void OnProceedStory() = 0;
  virtual void OnCompleteStartFadeOut();
  virtual void OnCompleteStartFadeIn() { isEnabled = true; }

  /// Takes all words off the stage.
  virtual void Dispose();
  void ShowFigures(bool areShown);
  void Talk(SpeechFrame& frame, std::string _msg);
  void TalkGod(std::string _msg) { Talk(*godFrame, std::move(_msg)); }
  void TalkMan(std::string _msg) { Talk(*manFrame, std::move(_msg)); }
  void TalkNarration(std::string _msg);

  Ref<Animator> god;
  Ref<Animator> man;
  int count = 0;           // The steps played so far.
  bool isEnabled = false;  // Taps are taken.

 private:
  void OnClick();
  void OnCompleteFadeOut();
  void OnCompleteFadeIn();

  Ref<SpeechFrame> godFrame;
  Ref<SpeechFrame> manFrame;
  Ref<Text> narrationText;
  Ref<PageFilter> filter;
  Ref<Node> background;
  Ref<Node> tap;

  Speech speech;
  int total = 0;
  bool isNarration = false;  // The cover is down for the narrator.
  Action onReturn;
};

}  // namespace urchin
