/*
 * Drives a component's life cycle: Refresh compares the state the node and switch call for with
 * the recorded one and runs the hooks for the difference, and Retire ends it for good. Routines
 * and destruction go to SceneTree.
 */
#include "engine/scene/Component.h"

#include "engine/core/Error.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneTree.h"

namespace urchin {
namespace {

// Both parameters are taken by value, so the coroutine frame keeps them past the wait.
Routine Delayed(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  isSwitchedOn = enabled;
  Refresh();
}

void Component::DestroyComponent() { SceneTree::Instance().QueueDestruction(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  return SceneTree::Instance().Routines().Start(*this, std::move(routine));
}

RoutineHandle Component::CallAfter(float seconds, Action action) {
  return StartRoutine(Delayed(seconds, std::move(action)));
}

void Component::Refresh() {
  if (wasRetired) return;
  if (owner->IsActiveInHierarchy() && !wasCreated) {
    // The flag is set before the hook runs, so a hook that leads back to Refresh is not created
    // twice.
    wasCreated = true;
    SceneTree::Instance().Enlist(*this);
    Guarded("a creation hook", [this] { OnCreate(); });
  }
  const bool shouldBeLive = isSwitchedOn && owner->IsActiveInHierarchy();
  if (shouldBeLive == isLiveNow) return;
  isLiveNow = shouldBeLive;
  Guarded("an activation hook", [this] { isLiveNow ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
  if (std::exchange(wasRetired, true)) return;
  if (std::exchange(isLiveNow, false)) Guarded("an activation hook", [this] { OnDisable(); });
  if (wasCreated) Guarded("a destruction hook", [this] { OnDestroy(); });
}

}  // namespace urchin
