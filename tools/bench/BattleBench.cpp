#include <fmt/format.h>

#include <ranges>

#include "battle/fight/BossBattle.h"
#include "bench/Bench.h"
#include "support/BattleSteps.h"

namespace urchin::bench {
namespace {

constexpr int kRounds = 40;
constexpr int kFramesPerRound = 60;
constexpr int64_t kEndless = 1'000'000'000'000'000;

/// A party of five sea urchins, each in the strongest aura of another attribute.
test::PlayerSeed AuraParty() {
  test::PlayerSeed player;
  constexpr std::array kAuras = {3, 6, 9, 12, 15};
  for (int species = 1; species <= 5; ++species) player.WithUni(species).WithAura(kAuras.at(species - 1), species);
  return player.WithDeck(1, {1, 2, 3, 4, 5});
}

}  // namespace

BENCH(Battle) {
  StartInScene(AuraParty(), "Boss");
  Shell().firstBattle = false;
  // The boss strikes as usual, only too weakly to end the battle, and never falls.
  test::RigBoss(*this, {{"hp", kEndless}, {"atk", 1}});
  const auto isRunning = [this] {
    return !FindAll("BossBattle").empty() && Find("BossBattle").Get<BossBattle>().IsRunning();
  };
  Show([&] {
    Tap(test::FirstBossInReach(*this));
    Tap("TryButton");
    WaitUntil(isRunning);
    Wait(1);
    Press(test::kScribbleCentre);
  });

  Samples bare;
  Samples whole;
  Samples shares;  // In reference frames.
  int frame = 0;
  for (int round = 0; round < kRounds; ++round) {
    // Each frame counts against the reference frame of its own round, since the load of the machine drifts.
    const double reference = ReferenceFrame(kFramesPerRound);
    bare.push_back(reference);
    const Frames frames = Record([&] {
      for (int i = 0; i < kFramesPerRound; ++i) MoveTo(test::ScribblePoint(frame++));
    });
    AppendShares(shares, frames.whole, reference);
    whole.insert(whole.end(), frames.whole.begin(), frames.whole.end());
  }
  Release();
  const bool isWhole = std::ranges::all_of(std::views::iota(1, 6), [this](int slot) {
    const auto& member = Find(fmt::format("BossBattle/Uni{}", slot)).Get<BossBattleUni>();
    return member.IsLiving() && member.auraPrefab;
  });
  if (!isRunning() || !isWhole) throw Error("the battle or its party of auras ended while it was measured");
  Report("a battle of five auras under a dragging finger, 99th percentile", Percentile(shares, 0.99), 2.5,
         fmt::format("{:.2f} ms; reference {:.2f} ms", Percentile(whole, 0.99), Median(bare)));
}

}  // namespace urchin::bench
