/*
 * Converts the system's clocks to ticks: wall time for Now, a steady count for Elapsed.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace urchin {
namespace {

template <class Source>
int64_t TicksOf() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
  return std::chrono::duration_cast<Ticks>(Source::now().time_since_epoch()).count();
}

}  // namespace

DateTime SystemClock::Now() const {
  const int64_t utc = TicksOf<std::chrono::system_clock>();
  const std::time_t seconds = utc / kTicksPerSecond;
  std::tm local{};
  localtime_r(&seconds, &local);
  // Shifting the UTC ticks keeps the fraction of a second that `local` lacks. At two hours east,
  // 7200 seconds are added.
  return DateTime::UnixEpoch().AddTicks(utc + local.tm_gmtoff * kTicksPerSecond);
}

int64_t SystemClock::Elapsed() const { return TicksOf<std::chrono::steady_clock>(); }

}  // namespace urchin
