#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace urchin {

/// A coroutine that waits with `co_await NextFrame()` or `co_await Seconds(1.5f)`; Component::StartRoutine runs it.
/// Take its parameters by value: a reference does not outlive the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    int waitFrames = 0;
    float waitSeconds = 0;
    std::exception_ptr failure;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle) handle.destroy();
  }

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

/// What a routine awaits: both the frames and the seconds of game time must have passed.
struct Wait : std::suspend_always {
  Wait(int frames, float seconds) : frames(frames), seconds(seconds) {}
  void await_suspend(Routine::Handle routine) const {
    routine.promise().waitFrames = frames;
    routine.promise().waitSeconds = seconds;
  }

  int frames;
  float seconds;
};

inline Wait NextFrame() { return {1, 0}; }
inline Wait Frames(int count) { return {count, 0}; }
inline Wait Seconds(float seconds) { return {1, seconds}; }

/// Lets whoever started a routine or a delayed call stop it. Dropping the handle leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<bool> isRunning) : isRunning(std::move(isRunning)) {}

  bool IsRunning() const {
    const auto flag = isRunning.lock();
    return flag && *flag;
  }
  void Stop() const {
    if (const auto flag = isRunning.lock()) *flag = false;
  }

 private:
  std::weak_ptr<bool> isRunning;
};

}  // namespace urchin
