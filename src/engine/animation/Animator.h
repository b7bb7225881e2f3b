#pragma once

#include <string_view>

#include "engine/animation/ClipPlayer.h"

namespace urchin {

/// A state machine whose states are its clips. It starts in the first; a trigger leads from any state that is not
/// locked to the state of that name; a state that ends goes on to its `next`, if it names one.
class Animator : public ClipPlayer {
 public:
  static void Bind(Binder<Animator>& bind);

  /// Starts the state at once, and again from the beginning if it is the current one and does not loop.
  /// Throws for a trigger that no state has.
  void SetTrigger(std::string_view trigger);
  /// Empty before the node first becomes active.
  std::string_view State() const { return Current() ? std::string_view(Current()->name) : std::string_view(); }

 private:
  void OnCreate() override;
  void OnFinished() override;
  void Enter(size_t state);
};

}  // namespace urchin
