#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace urchin {

/// Resumes routines in the order in which they were started, and drops each with its owner.
class Scheduler {
 public:
  /// Runs the routine up to its first wait.
  RoutineHandle Start(const Object& owner, Routine routine);

  /// Tells the scheduler that a frame has begun, at the given game time in seconds.
  void BeginFrame(double time);
  void ResumeDue();
  /// Frees the routines that have ended, were stopped or have lost their owner.
  void Sweep();
  void Clear() { tasks.clear(); }

 private:
  struct Task {
    Lifetime owner;
    Routine routine;
    bool isRunning = true;
    int64_t wakeFrame = 0;
    double wakeTime = 0;

    bool IsAlive() const { return isRunning && !owner.expired(); }
  };

  void Resume(Task& task) const;

  std::vector<std::shared_ptr<Task>> tasks;
  int64_t frame = 0;
  double now = 0;
};

}  // namespace urchin
