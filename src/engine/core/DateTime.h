#pragma once

#include <compare>
#include <cstdint>

namespace urchin {

inline constexpr int64_t kTicksPerMillisecond = 10'000;
inline constexpr int64_t kTicksPerSecond = 1'000 * kTicksPerMillisecond;
inline constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

/// A date and time without a zone, in ticks of 100 ns since the start of the year 1.
struct DateTime {
  int64_t ticks = 0;

  /// Throws when the fields name no real moment.
  static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static constexpr DateTime UnixEpoch() { return {719'162 * kTicksPerDay}; }

  constexpr int Hour() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  constexpr DateTime AddTicks(int64_t span) const { return {ticks + span}; }
  constexpr DateTime AddMilliseconds(int64_t span) const { return AddTicks(span * kTicksPerMillisecond); }
  constexpr DateTime AddHours(int64_t span) const { return AddTicks(span * kTicksPerHour); }
  /// Whole milliseconds; the fraction is dropped.
  constexpr int64_t MillisecondsSince(DateTime earlier) const { return (ticks - earlier.ticks) / kTicksPerMillisecond; }

  constexpr auto operator<=>(const DateTime&) const = default;
};

}  // namespace urchin
