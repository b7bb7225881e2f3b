/*
 * Runs routines as tasks: Start runs one up to its first wait, ResumeDue continues those whose
 * frame and time have both come, and Sweep frees the dead ones.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace urchin {

RoutineHandle Scheduler::Start(const Object& owner, Routine routine) {
  const auto task = std::make_shared<Task>(owner.lifetime(), std::move(routine));
  tasks.push_back(task);
  Resume(*task);
  // This pointer aims at the flag but shares ownership of the whole task, so the flag cannot
  // outlive its memory.
  return RoutineHandle(std::shared_ptr<bool>(task, &task->isRunning));
}

void Scheduler::BeginFrame(double time) {
  ++frame;
  now = time;
}

void Scheduler::ResumeDue() {
  // By index: a routine may start others, which are not due before the next frame.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    // The reference survives a growing vector, because each task lives on the heap.
    Task& task = *tasks[i];
    if (task.IsAlive() && frame >= task.wakeFrame && now >= task.wakeTime) Resume(task);
  }
}

void Scheduler::Sweep() {
  std::erase_if(tasks, [](const auto& task) { return !task->IsAlive(); });
}

void Scheduler::Resume(Task& task) const {
  const Routine::Handle handle = task.routine.handle;
  handle.resume();
  const Routine::promise_type& promise = handle.promise();
  // At least one frame ahead: resumed in frame 7 without a wait, a routine is next due in frame 8.
  task.wakeFrame = frame + std::max(promise.waitFrames, 1);
  task.wakeTime = now + promise.waitSeconds;
  if (handle.done()) task.isRunning = false;
  if (promise.failure) Guarded("a routine", [&] { std::rethrow_exception(promise.failure); });
}

}  // namespace urchin
