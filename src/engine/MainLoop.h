#pragma once

#include <functional>

namespace urchin {

class Engine;

struct LoopHooks {
  /// Whether something is still being sent. On leaving, the loop waits a few seconds for it.
  std::function<bool()> isSending;
  /// Whether a write waits for its file. It has a limit of its own, after which the wait for what is sent begins again.
  std::function<bool()> isSaving;
  /// Called once when the window is closed or a signal comes, before the wait for what is written and sent.
  std::function<void()> onLeaving;
  /// Called after each presented frame.
  std::function<void()> onPresented;
};

/// Runs the engine in its window at the target frame rate until the window is closed, the process gets SIGINT or
/// SIGTERM, or the game stops itself (Engine::Stop). Minimising pauses the application, and so does leaving.
void RunMainLoop(Engine& engine, const LoopHooks& hooks);

}  // namespace urchin
