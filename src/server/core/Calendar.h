#pragma once

#include <cstdint>
#include <string>

// The server's times are seconds since 1970 on the local wall clock, so days turn at the player's midnight.
namespace urchin::server {

inline constexpr int64_t kSecondsPerDay = int64_t{24} * 60 * 60;

int64_t SystemLocalTime();

constexpr int64_t DayOf(int64_t time) { return time / kSecondsPerDay; }

/// "2024-03-09 18:05:00"
std::string FormatTime(int64_t time);

}  // namespace urchin::server
