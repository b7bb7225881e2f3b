// Kills the real game at random moments, and sees that it comes back whole.

#include <fmt/format.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <thread>

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "server/core/Calendar.h"
#include "soak/GameWindow.h"
#include "soak/KillSite.h"
#include "soak/Soak.h"
#include "support/FieldSteps.h"

namespace urchin::test {
namespace {

using namespace std::chrono_literals;
using enum KillSite::Player;
namespace fs = std::filesystem;

constexpr Vec2 kExtractButton{0, -450};
constexpr Vec2 kShopButton{250, -450};
constexpr Vec2 kPacksButton{0, -294};  // In the shop.
constexpr Vec2 kFirstPack{201, 268};
constexpr Vec2 kBuyButton{146, -460};         // On the store's sheet.
constexpr Vec2 kYesToTheReceipt{-125, -107};  // In the question about a receipt left over.
constexpr std::string_view kReply = "--Dump_End";
constexpr std::string_view kFieldStarts = "preDate : ";
constexpr std::string_view kFlush = "command : user/save";
constexpr std::string_view kLocalSave = "UPDATE User SET date";

void AwaitFile(const fs::path& file) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!exists(file)) {
    if (std::chrono::steady_clock::now() > deadline) throw Error(file.string() + " was never made");
    std::this_thread::sleep_for(50us);
  }
}

void TapTitleUntil(GameWindow& game, std::string_view cue) {
  game.Await(kReply);
  game.Await(cue, [&] { game.Tap({}); });
}

/// Slides over the left rocks alone, so that the field is never empty.
void Harvest(GameWindow& game) {
  TapTitleUntil(game, kFieldStarts);
  std::vector<Vec2> path;
  for (int slot = 0; slot < kFieldSlots; ++slot) {
    if (PlaceOfSlot(slot).x < 0) path.push_back(PlaceOfSlot(slot));
  }
  game.Slide(path);
}

void OpenMenuUntil(GameWindow& game, std::string_view cue) {
  Harvest(game);
  game.Await(cue, [&] { game.Tap(kExtractButton); });
}

/// Up to the list of packs, which asks the store for what it holds open.
void OpenPacks(GameWindow& game) {
  game.Await("command : product/get_gods", [&] { game.Tap(kShopButton); });
  // The first tap may only close the hint about the stopped field.
  game.Await("command : purchase/products", [&] { game.Tap(kPacksButton); });
}

/// Up to the store's question: the cans are bought at the next tap.
void ChoosePack(GameWindow& game) {
  TapTitleUntil(game, kFieldStarts);
  OpenPacks(game);
  // The list comes, and half a second later the look for open transactions lets go of the screen.
  std::this_thread::sleep_for(2s);
  game.Tap(kFirstPack);
  std::this_thread::sleep_for(500ms);
  game.Tap({});  // The terms, which are only a notice.
  std::this_thread::sleep_for(1s);
}

struct Moment {
  std::string_view name;
  KillSite::Player player;
  /// Plays up to the moment's beginning.
  void (*reach)(GameWindow& game, const fs::path& data);
  /// The kill comes at most this much later.
  std::chrono::milliseconds spread;
};

constexpr Moment kMoments[] = {
    {"first start", New, [](GameWindow&, const fs::path& data) { AwaitFile(data / "lock"); }, 1000ms},
    {"making the server's database", New,
     [](GameWindow&, const fs::path& data) { AwaitFile(data / "server/server.db"); }, 30ms},
    {"making the game's database", New, [](GameWindow&, const fs::path& data) { AwaitFile(data / "settings.txt"); },
     5ms},
    {"registration", New,
     [](GameWindow& game, const fs::path&) {
       game.Await(kReply);
       game.Await("command : top/register", [&] { game.TapAndType(); });
     },
     100ms},
    {"master data", Returning, [](GameWindow& game, const fs::path&) { TapTitleUntil(game, "INSERT INTO BaseUni"); },
     15ms},
    {"pictures", Returning,
     [](GameWindow& game, const fs::path& data) {
       TapTitleUntil(game, kFieldStarts);
       AwaitFile(data / "cache");
     },
     10ms},
    {"harvesting", Returning, [](GameWindow& game, const fs::path&) { Harvest(game); }, 2000ms},
    {"flush", Returning, [](GameWindow& game, const fs::path&) { OpenMenuUntil(game, kFlush); }, 60ms},
    {"save before a flush", Returning, [](GameWindow& game, const fs::path&) { OpenMenuUntil(game, kLocalSave); },
     10ms},
    {"buying cans", Returning,
     [](GameWindow& game, const fs::path&) {
       ChoosePack(game);
       game.Tap(kBuyButton);
     },
     300ms},
    {"closing", Returning,
     [](GameWindow& game, const fs::path&) {
       Harvest(game);
       game.Rest();
       game.Close();
       game.Await(kLocalSave);
     },
     80ms},
};

void RequireNoError(const GameWindow& game) {
  const std::string& log = game.process.Output();
  if (const size_t at = log.find("[error]"); at != std::string::npos) {
    throw Error("the game logged " + log.substr(at, log.find('\n', at) - at));
  }
}

/// Returns the log.
std::string PlayAndKill(const KillSite& site, const Moment& moment, std::chrono::duration<double> delay) {
  GameWindow game(site.DataFolder());
  moment.reach(game, site.DataFolder());
  std::this_thread::sleep_for(delay);
  const int status = game.process.Finish(SIGKILL);
  // A closing game may be quicker than the kill.
  if (status != -SIGKILL && status != 0) throw Error(fmt::format("the game ended by itself with {}", status));
  RequireNoError(game);
  return game.process.Output();
}

void StartAgain(const KillSite& site) {
  GameWindow game(site.DataFolder());
  site.KnowsPlayer() ? TapTitleUntil(game, kFieldStarts) : game.Await(kReply);
  if (site.HasOpenPurchase()) {
    OpenPacks(game);
    game.Await("command : purchase/payment", [&] { game.Tap(kYesToTheReceipt); });
    std::this_thread::sleep_for(1s);
  }
  if (const int status = game.process.Finish(SIGTERM)) throw Error(fmt::format("the next run ended with {}", status));
  RequireNoError(game);
  site.RequireSettled();
}

/// A midnight between seeding a player and playing would bring up the new day's dialogs.
void MoveToNoon() {
  setenv("TZ", "UTC", 1);
  tzset();
  const int64_t hour = server::SystemLocalTime() % server::kSecondsPerDay / 3600;
  setenv("TZ", fmt::format("UTC{:+}", hour - 12).c_str(), 1);
  tzset();
}

}  // namespace

Tally RunKills(uint64_t seed, int kills) {
  GameWindow::CheckDisplay();
  MoveToNoon();
  Random random(seed);
  Tally tally;
  std::map<std::string, int> cutShort;
  for (int i = 0; i < kills; ++i) {
    const Moment& moment = kMoments[i % std::size(kMoments)];
    // Cubed, so that a fast disk's brief writes are hit as well as a slow one's.
    const std::chrono::duration<double> delay = moment.spread * std::pow(random.Fraction(), 3);
    const fs::path root = fs::temp_directory_path() / fmt::format("urchin-kill-{}-{}", getpid(), i);
    try {
      KillSite site(root, moment.player);
      for (const std::string& what : site.Inspect(PlayAndKill(site, moment, delay))) ++cutShort[what];
      StartAgain(site);
      fs::remove_all(root);
      ++tally.passed;
    } catch (const std::exception& error) {
      fmt::print(stderr, "FAILED {:.2f} ms into {}: {} (see {})\n", delay.count() * 1000, moment.name, error.what(),
                 root.string());
      ++tally.failed;
    }
  }
  for (const auto& [what, count] : cutShort) fmt::print("{:4} kills cut short {}\n", count, what);
  return tally;
}

}  // namespace urchin::test
