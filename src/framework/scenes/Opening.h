#pragma once

#include <string>
#include <vector>

#include "framework/scenes/SpeechFrame.h"

namespace urchin {

class Animator;
class InputName;
class PageFilter;

/// The opening story, played over the title one step to a tap. A new player enters a name on the way and goes on to
/// the home field; a returning one ends back on the title.
class Opening : public Component {
 public:
  static void Bind(Binder<Opening>& bind);

  void Init();
  void OnClick();

 private:
  using Step = void (Opening::*)();

  void OnStart() override { Init(); }
  void End();

  // In heaven.
  void Story0();
  void Story1();
  void Story2();
  void Story3();
  void Story4();
  void OnCoveredHeaven();
  void OnUncoveredShore();

  // On the shore.
  void Story5();
  void Story6();
  void SetInputName();
  void OnReturnFromInputName(const std::string& name);
  void Story6_1();
  void Story7();
  void Story8();
  void Story9();
  void Story10();
  void Story11();
  void Story12();
  void Story13();
  void Story14();
  void Story15();
  void Story16();
  void Story17();
  void Story18();
  void Story19();
  void Story20();

  // The closing text.
  void Story21();
  void OnCoveredShore();
  void OnCompleteFadeOut() { isEnabled = true; }

  Ref<Node> back1;
  Ref<Node> back2;
  Ref<Node> tapText;
  Ref<Node> storyText;
  Ref<SpeechFrame> godFrame1;
  Ref<SpeechFrame> godFrame2;
  Ref<SpeechFrame> manFrame1;
  Ref<SpeechFrame> manFrame2;
  Ref<SpeechFrame> manFrame3;
  Ref<Animator> man;
  Ref<Animator> god;
  Ref<PageFilter> filter;
  Ref<InputName> inputName;
  Prefab smellPrefab;
  Prefab uniPrefab;
  Prefab warningPrefab;

  std::vector<Step> storyList;
  size_t count = 0;        // The next step.
  bool isEnabled = false;  // Taps are taken.
  std::string userName;
  Speech speech;
  Ref<Node> obj;  // The prop on stage.
};

}  // namespace urchin
