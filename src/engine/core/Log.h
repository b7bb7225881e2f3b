#pragma once

#include <functional>
#include <string_view>

namespace urchin {

void Log(std::string_view line);
void LogError(std::string_view line);

/// Sends the log to `sink` in place of the terminal; an empty sink restores the terminal.
void RedirectLog(std::function<void(std::string_view)> sink);

}  // namespace urchin
