/*
 * Passes each line to the redirection or, without one, to a terminal logger that writes to
 * standard error and is made by the first line that needs it.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace urchin {
namespace {

std::function<void(std::string_view)> redirection;

void Write(spdlog::level::level_enum level, std::string_view line) {
  // The sink gets only the text, not the level.
  if (redirection) return redirection(line);
  static spdlog::logger terminal("game", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
  terminal.log(level, line);
}

}  // namespace

void Log(std::string_view line) { Write(spdlog::level::info, line); }
void LogError(std::string_view line) { Write(spdlog::level::err, line); }
void RedirectLog(std::function<void(std::string_view)> sink) { redirection = std::move(sink); }

}  // namespace urchin
