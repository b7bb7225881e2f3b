#include <fmt/format.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <future>

#include "bench/Bench.h"
#include "engine/core/Clock.h"
#include "engine/storage/Files.h"
#include "server/core/Calendar.h"
#include "support/BattleSteps.h"
#include "support/ChildProcess.h"

namespace urchin::bench {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr auto kIdleSpan = 5s;
constexpr double kMostIdleShare = 2;  // Per cent of one core.
constexpr double kMostMemory = 2;     // Peaks of the bare program.
constexpr auto kPatience = 60s;
constexpr auto kLongestBattle = 300s;
constexpr auto kSettling = 2s;
constexpr std::string_view kHome = "preDate : ";

void RunXdotool(const std::string& commands) {
  if (std::system(("xdotool " + commands + " >/dev/null 2>&1").c_str()) != 0) {
    throw Error("this needs xdotool and an X display; xvfb-run provides one");
  }
}

/// The real game on the display, as a player starts it, once it has presented its first frame. It is played through
/// xdotool and followed through its debug log, whose output is read all along so that it never waits to write.
class Game : public test::ChildProcess {
 public:
  explicit Game(const fs::path& dataFolder)
      : ChildProcess("urchin", {"--debug", "--data-dir", dataFolder, "--size", "640x1136"},
                     {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"}) {
    Await("First frame presented");
  }
  ~Game() {
    if (input.valid()) input.wait();
  }

  void Await(std::string_view text) {
    if (!WaitFor(text, kPatience)) throw Error(fmt::format("the game never wrote \"{}\": {}", text, Output()));
  }
  void Idle(std::chrono::milliseconds span) { WaitFor("\x01", span); }  // Never written.

  /// Repeats the gesture, once it is made, until the log shows `text` once more than it does now.
  void AwaitAnother(std::string_view text, const std::function<void()>& gesture,
                    std::chrono::seconds patience = kPatience) {
    const auto before = Occurrences(text);
    for (const auto deadline = std::chrono::steady_clock::now() + patience; Occurrences(text) == before;) {
      if (std::chrono::steady_clock::now() > deadline) throw Error(fmt::format("the log never showed \"{}\"", text));
      if (!input.valid() || input.wait_for(0s) == std::future_status::ready) gesture();
      Idle(100ms);
    }
    Rest();
  }
  /// Taps a point of the canvas, given from its centre with y upwards, until the log shows `text` once more.
  void TapUntil(Vec2 point, std::string_view text) {
    AwaitAnother(text, [&] { Send(MoveTo(point) + "click 1 sleep 3"); });
  }
  void Tap(Vec2 point) {
    Send(MoveTo(point) + "click 1");
    Rest();
  }
  /// Rubs the stage, as the player shoots in battle.
  void Rub(std::string_view until) {
    AwaitAnother(
        until,
        [&] {
          std::string commands = "mousedown 1 ";
          for (int frame = 0; frame < 120; ++frame) {
            commands += MoveTo(test::kScribbleCentre + Direction(static_cast<float>(frame * 7)) * Vec2{240, 60}) +
                        "sleep 0.02 ";
          }
          Send(commands + "mouseup 1");
        },
        kLongestBattle);
  }

 private:
  size_t Occurrences(std::string_view text) const {
    size_t count = 0;
    for (size_t at = Output().find(text); at != std::string::npos; at = Output().find(text, at + 1)) ++count;
    return count;
  }
  static std::string MoveTo(Vec2 point) {
    return fmt::format("mousemove --window %1 {:.0f} {:.0f} ", kCanvasSize.x / 2 + point.x,
                       kCanvasSize.y / 2 - point.y);
  }
  void Send(const std::string& commands) {
    Rest();
    input = std::async(std::launch::async, RunXdotool,
                       fmt::format("search --all --onlyvisible --pid {} --class urchin {}", Id(), commands));
  }
  void Rest() {
    if (input.valid()) input.get();
  }

  std::future<void> input;
};

/// Lets the process run for a while and gives the share of one core that it used, in per cent.
double ShareOfACore(Game& game, std::chrono::milliseconds span) {
  const double before = test::ProcessorTimeOf(game.Id());
  game.Idle(span);
  const double used = test::ProcessorTimeOf(game.Id()) - before;
  return 100 * used / std::chrono::duration<double>(span).count();
}

/// Where the tour of the scenes taps, found by playing it in the driver's own game first.
struct Route {
  Vec2 heaven, heavenReturn, boss, bossCell, tryButton;
};

Route FindRoute(Bench& game, const test::PlayerSeed& player) {
  Route route;
  const auto tap = [&](std::string_view path) {
    const Vec2 point = Bench::CentreOf(game.Find(path));
    game.Tap(path);
    return point;
  };
  game.StartAtHome(player);
  route.heaven = tap("HeavenButton");
  route.heavenReturn = tap("Return");
  route.boss = tap("BossButton");
  Node& cell = test::FirstBossInReach(game);
  route.bossCell = Bench::CentreOf(cell);
  game.Tap(cell);
  route.tryButton = tap("TryButton");
  game.StopEngine();
  return route;
}

/// A player who has everything, known to the game in that folder, as the driver's seed is.
void SeedPlayer(const fs::path& folder, const test::PlayerSeed& player) {
  const std::string userId = player.Create(folder / "server", InstallFolder() / "content", server::SystemLocalTime());
  fs::copy_file(InstallFolder() / "assets/marobel.db", folder / "marobel.db");
  sqlite3* database = nullptr;
  const std::string script =
      fmt::format("INSERT INTO User (user_id, date) VALUES ('{}', '{}')", userId, SystemClock().Now().ticks);
  const bool done = sqlite3_open((folder / "marobel.db").c_str(), &database) == SQLITE_OK &&
                    sqlite3_exec(database, script.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(database);
  if (!done) throw Error("cannot write the game's database");
}

/// The peak of the bare program, which draws the reference frame until it is ended.
int64_t BarePeak() {
  test::ChildProcess bare("urchin-reference", {}, {"SDL_VIDEODRIVER=x11"});
  if (!bare.WaitFor("First frame presented")) throw Error(bare.Output());
  bare.WaitFor("\x01", kSettling);
  const int64_t peak = test::MemoryOf(bare.Id(), "VmHWM");
  bare.Finish(SIGTERM);
  return peak;
}

}  // namespace

BENCH(Minimised) {
  Game game(DataFolder() / "minimised");
  game.Await("--Dump_End");  // The title has had its reply from the server, and stays until it is tapped.
  const double running = ShareOfACore(game, kIdleSpan);
  // Without a window manager, the game learns of its minimising from the window's leaving the screen.
  RunXdotool(fmt::format("search --sync --onlyvisible --pid {} --class urchin windowminimize windowunmap", game.Id()));
  game.Idle(1s);
  const double minimised = ShareOfACore(game, kIdleSpan);
  Report("a minimised game, per cent of one core", minimised, kMostIdleShare,
         fmt::format("{:.1f} % while it shows the title", running));
  game.Finish(SIGTERM);
}

BENCH(PeakMemory) {
  const test::PlayerSeed player = test::Player().WithEverything();
  const Route route = FindRoute(*this, player);
  const fs::path folder = DataFolder() / "toured";
  fs::create_directories(folder);
  SeedPlayer(folder, player);

  Game game(folder);
  game.Await("--Dump_End");
  game.TapUntil({}, kHome);
  game.Idle(kSettling);
  game.TapUntil(route.heaven, "command : top/heaven");
  game.Idle(kSettling);
  game.TapUntil(route.heavenReturn, kHome);
  game.Idle(kSettling);
  game.TapUntil(route.boss, "command : boss/get_bosses");
  game.Idle(kSettling);
  game.Tap(route.bossCell);
  game.Idle(kSettling);
  game.TapUntil(route.tryButton, "command : boss/get_boss_and_deck");
  game.Idle(kSettling);
  game.Rub("command : boss/defeat");
  game.Idle(kSettling);
  const int64_t peak = test::MemoryOf(game.Id(), "VmHWM");
  game.Finish(SIGTERM);

  const int64_t bare = BarePeak();
  Report("peak memory over the scenes and a battle, in peaks of the bare program",
         static_cast<double>(peak) / static_cast<double>(bare), kMostMemory,
         fmt::format("{} kB against {} kB", peak, bare));
}

}  // namespace urchin::bench
