#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace urchin {

class Text;

/// A speech frame of the stories (see Prefabs/Start/Stage).
class SpeechFrame : public Component {
 public:
  static void Bind(Binder<SpeechFrame>& bind);

  /// Pops the frame up with that line, also when it is open already.
  void Show(std::string line);
  /// Also empties it.
  void Hide();

 private:
  Ref<Text> text;
};

/// The turns of a conversation: at most one frame is open at a time.
class Speech {
 public:
  void Say(SpeechFrame& frame, std::string line);
  void Clear();

 private:
  Ref<SpeechFrame> open;
};

}  // namespace urchin
