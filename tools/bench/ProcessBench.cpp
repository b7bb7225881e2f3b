#include <fmt/format.h>

#include <csignal>
#include <cstdlib>

#include "bench/Bench.h"
#include "support/ChildProcess.h"

namespace urchin::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto kIdleSpan = 5s;
constexpr double kMostIdleShare = 2;  // Per cent of one core.

/// The real game on the display, as a player starts it, once it has presented its first frame.
class Game : public test::ChildProcess {
 public:
  explicit Game(const std::filesystem::path& dataFolder)
      : ChildProcess("urchin", {"--debug", "--data-dir", dataFolder, "--size", "640x1136"},
                     {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"}) {
    Await("First frame presented");
  }

  void Await(std::string_view text) {
    if (!WaitFor(text)) throw Error(fmt::format("the game never wrote \"{}\": {}", text, Output()));
  }
};

/// Lets the process run for a while, reading its output meanwhile so that it never waits to write, and gives the
/// share of one core that it used, in per cent.
double ShareOfACore(test::ChildProcess& process, std::chrono::milliseconds span) {
  const double before = test::ProcessorTimeOf(process.Id());
  process.WaitFor("\x01", span);  // Never written.
  const double used = test::ProcessorTimeOf(process.Id()) - before;
  return 100 * used / std::chrono::duration<double>(span).count();
}

void RunXdotool(const std::string& commands) {
  if (std::system(("xdotool " + commands + " >/dev/null 2>&1").c_str()) != 0) {
    throw Error("this needs xdotool and an X display; xvfb-run provides one");
  }
}

}  // namespace

BENCH(Minimised) {
  Game game(DataFolder() / "minimised");
  game.Await("--Dump_End");  // The title has had its reply from the server, and stays until it is tapped.
  const double running = ShareOfACore(game, kIdleSpan);
  // Without a window manager, the game learns of its minimising from the window's leaving the screen.
  RunXdotool(fmt::format("search --sync --onlyvisible --pid {} --class urchin windowminimize windowunmap", game.Id()));
  game.WaitFor("\x01", 1s);
  const double minimised = ShareOfACore(game, kIdleSpan);
  Report("a minimised game, per cent of one core", minimised, kMostIdleShare,
         fmt::format("{:.1f} % while it shows the title", running));
  game.Finish(SIGTERM);
}

}  // namespace urchin::bench
