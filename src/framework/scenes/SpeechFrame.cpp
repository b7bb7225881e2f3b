/*
 * Shows story lines in frames that pop up with an animation, and passes the turn on by closing the
 * open frame first.
 */
#include "framework/scenes/SpeechFrame.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace urchin {

URCHIN_COMPONENT(SpeechFrame);

void SpeechFrame::Bind(Binder<SpeechFrame>& bind) { bind.Field("text", &SpeechFrame::text); }

void SpeechFrame::Show(std::string line) {
  text->SetText(std::move(line));
  node().SetActive(true);
  node().Get<Animation>().Play();
}

void SpeechFrame::Hide() {
  node().SetActive(false);
  text->SetText("");
}

void Speech::Say(SpeechFrame& frame, std::string line) {
  // Has to come before Show: when the same frame speaks twice, hiding it afterwards would blank
  // the new line.
  Clear();
  open = frame;
  frame.Show(std::move(line));
}

void Speech::Clear() {
  if (open) open->Hide();
  open = nullptr;
}

}  // namespace urchin
