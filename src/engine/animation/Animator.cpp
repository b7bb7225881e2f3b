/*
 * Runs clips as states: triggers and finished clips both lead through Enter, which puts the old
 * state's nodes back, unless it keeps its pose, before the new clip starts.
 */
#include "engine/animation/Animator.h"

#include <fmt/format.h>

#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(Animator);

void Animator::Bind(Binder<Animator>& bind) { bind.Inherit<ClipPlayer>().Handler("SetTrigger", &Animator::SetTrigger); }

void Animator::OnCreate() {
  // A misspelt successor shows when the template is made, and not only when its state ends.
  for (size_t i = 0; i < ClipCount(); ++i) {
    if (!ClipAt(i).next.empty()) IndexOf(ClipAt(i).next);
  }
  // A state already chosen by SetTrigger stays.
  if (!Current()) Enter(0);
}

void Animator::SetTrigger(std::string_view trigger) {
  for (size_t i = 0; i < ClipCount(); ++i) {
    const Clip& state = ClipAt(i);
    if (state.trigger != trigger) continue;
    // A held trigger is dropped without an error.
    const bool isHeld = Current() && (Current()->isLocked || (Current() == &state && state.loop));
    if (!isHeld) Enter(i);
    return;
  }
  throw Error(fmt::format("{} has no trigger \"{}\"", node().Path(), trigger));
}

void Animator::OnFinished() {
  // Does not look at isLocked, so a locked state can still end this way.
  if (!Current()->next.empty()) Enter(IndexOf(Current()->next));
}

void Animator::Enter(size_t state) {
  if (Current() && !Current()->keepsPose) RestorePose();
  Start(state);
}

}  // namespace urchin
