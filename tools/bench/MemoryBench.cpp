#include <fmt/format.h>
#include <unistd.h>

#include "bench/Bench.h"
#include "engine/render/Texture.h"
#include "framework/scenes/PageManager.h"
#include "support/BattleSteps.h"
#include "support/ChildProcess.h"

namespace urchin::bench {
namespace {

constexpr int kRounds = 30;
constexpr int kSettledRound = 3;
constexpr int kLongestBattle = 6000;  // Frames.
constexpr double kMostGrowth = 1.05;

/// What is alive at the title, where nothing of the other scenes should be left.
struct Census {
  int nodes = 0;
  int textures = 0;
  int64_t resident = 0;  // Kilobytes.
};

Census Count() { return {Node::LiveCount(), Texture::LiveCount(), test::MemoryOf(getpid(), "VmRSS")}; }

/// From the title through home, heaven, the boss list and a won battle, back home and to the title.
void PlayRound(Bench& game) {
  game.EnterHome();
  game.Tap("HeavenButton");
  game.Tap("Return");
  game.Tap("BossButton");
  game.Tap(test::FirstBossInReach(game));
  game.Tap("TryButton");
  test::Scribble(game, kLongestBattle, [&] { return game.Visible("BossDeadText"); });
  game.WaitUntil([&] { return game.CanTap("BossBattleEnd/Return"); });
  game.Tap("BossBattleEnd/Return");
  if (game.Shows("とじる")) game.TapText("とじる");  // An advert may follow a battle.
  game.Tap("BossTop/Return");
  PageManager::Instance().ReturnToTitle();
  game.Settle();
}

}  // namespace

BENCH(Rounds) {
  StartAtTitle(test::Player().WithEverything());
  Census settled;
  Record([&] {
    for (int round = 1; round <= kRounds; ++round) {
      PlayRound(*this);
      if (round == kSettledRound) settled = Count();
    }
  });
  const Census last = Count();
  const auto detail = [](auto now, auto then) { return fmt::format("{} against {}", now, then); };
  const auto ratio = [](auto now, auto then) { return static_cast<double>(now) / static_cast<double>(then); };
  Report("live nodes at the title after 30 rounds, per those after 3", ratio(last.nodes, settled.nodes), 1,
         detail(last.nodes, settled.nodes));
  Report("live textures at the title after 30 rounds, per those after 3", ratio(last.textures, settled.textures), 1,
         detail(last.textures, settled.textures));
  Report("resident memory after 30 rounds, per that after 3", ratio(last.resident, settled.resident), kMostGrowth,
         detail(fmt::format("{} kB", last.resident), fmt::format("{} kB", settled.resident)));
}

}  // namespace urchin::bench
