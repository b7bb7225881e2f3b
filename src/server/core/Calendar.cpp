/*
 * Reads the clock as local wall time and prints such times.
 */
#include "server/core/Calendar.h"

#include <ctime>

namespace urchin::server {

int64_t SystemLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return now + local.tm_gmtoff;
}

std::string FormatTime(int64_t time) {
  const std::time_t seconds = time;
  std::tm fields{};
  // The time already includes the local offset; localtime_r would add it again.
  gmtime_r(&seconds, &fields);
  char text[32];
  return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &fields)};
}

}  // namespace urchin::server
