/*
 * Measures what the engine costs over a bare program, once per frame and once at start. Both
 * benches alternate bare and full runs, so that a drifting machine load touches both sides alike,
 * and report the ratio of the medians.
 */
#include <fmt/format.h>

#include <csignal>

#include "bench/Bench.h"
#include "reference/ReferenceScene.h"
#include "support/ChildProcess.h"

namespace urchin::bench {
namespace {

constexpr int kRounds = 21;
constexpr int kFramesPerRound = 60;

/// Moves its node as the reference scene moves one of its sprites.
class Drifter : public Component {
 public:
  int index = 0;

 private:
  void OnUpdate() override {
    // Uses the reference scene's own formula with a frame count per node, so both sides move their
    // sprites along the same paths.
    const auto [x, y] = ReferenceScene::Place(index, frame++);
    node().position = {x, y};
  }

  int frame = 0;
};

double TimeToFirstFrame(const std::string& program, const std::vector<std::string>& arguments) {
  // Lives outside the timed work, so that launching the program counts but ending it does not.
  std::optional<test::ChildProcess> process;
  const double time = Time([&] {
    // The awaited text is a contract with both programs. If it does not come, the error carries
    // the child's own output.
    if (!process.emplace(program, arguments).WaitFor("First frame presented")) throw Error(process->Output());
  });
  process->Finish(SIGTERM);
  return time;
}

}  // namespace

BENCH(Engine) {
  Node& scene = Build(fmt::format(R"(<Node><Image picture="{}"/></Node>)", ReferenceScene::kBackdrop));
  const std::string sprite = fmt::format(R"(<Node size="{}"><Image picture="{}"/></Node>)", ReferenceScene::kSpriteSize,
                                         ReferenceScene::kSprite);
  for (int i = 0; i < ReferenceScene::kSprites; ++i) Build(sprite, &scene).Add<Drifter>().index = i;

  Samples bare;
  Samples scripted;
  for (int round = 0; round < kRounds; ++round) {
    bare.push_back(ReferenceFrame(kFramesPerRound));
    // Each round gives one median of 60 frames, and the report takes the median of the 21 rounds.
    // With 4.0 ms bare, 4.1 ms gives 1.025 and holds, while 4.4 ms gives 1.1 and misses.
    scripted.push_back(Median(Record([this] { Step(kFramesPerRound); }).whole));
  }
  Report("200 scripted nodes, in reference frames", Median(scripted) / Median(bare), 1.05,
         fmt::format("{:.2f} ms against {:.2f} ms", Median(scripted), Median(bare)));
}

BENCH(Start) {
  Samples bare;
  Samples game;
  for (int round = 0; round < kRounds; ++round) {
    bare.push_back(TimeToFirstFrame("urchin-reference", {}));
    game.push_back(TimeToFirstFrame("urchin", {"--data-dir", DataFolder(), "--size", "640x1136", "--debug"}));
  }
  Report("start to first frame, in starts of the bare program", Median(game) / Median(bare), 1.5,
         fmt::format("{:.0f} ms against {:.0f} ms", Median(game), Median(bare)));
}

}  // namespace urchin::bench
