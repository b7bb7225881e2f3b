#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/DateTime.h"

namespace urchin {

/// Where all of the game's time comes from.
class Clock {
 public:
  virtual ~Clock() = default;

  /// The device's local wall-clock time. It jumps when the device's clock or zone is changed.
  virtual DateTime Now() const = 0;
  /// Ticks since some fixed moment. Never goes back.
  virtual int64_t Elapsed() const = 0;
};

class SystemClock : public Clock {
 public:
  DateTime Now() const override;
  int64_t Elapsed() const override;
};

/// A clock that moves only when told to. Other threads may read it.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(DateTime start) : start(start) {}

  void Advance(int64_t ticks) { elapsed += ticks; }
  DateTime Now() const override { return start.AddTicks(elapsed); }
  int64_t Elapsed() const override { return elapsed; }

 private:
  DateTime start;
  std::atomic<int64_t> elapsed = 0;
};

}  // namespace urchin
