/*
 * Checks calendar fields and turns them into ticks, counting days from 1970 and letting UnixEpoch
 * shift them to year 1.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/core/Error.h"

namespace urchin {

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
  // The plain ranges are tested on the ints because chrono's month and day hold only small
  // numbers; ok() then catches dates such as 30 February.
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() || !within(hour, 0, 23) ||
      !within(minute, 0, 59) || !within(second, 0, 59)) {
    throw Error(fmt::format("{}-{}-{} {}:{}:{} is no date and time", year, month, day, hour, minute, second));
  }
  // Negative before 1970.
  const int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
  return UnixEpoch().AddTicks(days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
                              second * kTicksPerSecond);
}

}  // namespace urchin
