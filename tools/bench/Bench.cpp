/*
 * Times frames and pieces of work and prints the figures against their limits. Record hooks into
 * the driver's frames to collect samples, ReferenceFrame times a plain scene in the same window,
 * and the benches divide one by the other so that limits hold across machines of different speed.
 */
#include "bench/Bench.h"

#include <fmt/format.h>

#include "reference/ReferenceScene.h"

namespace urchin::bench {
namespace {

using Stopwatch = std::chrono::steady_clock;

double MillisecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

}  // namespace

double Percentile(Samples samples, double share) {
  std::ranges::sort(samples);
  // Takes the nearest rank without interpolating: of 60 samples, 0.99 gives index 58, the second
  // largest, and 0.5 gives index 30. There must be at least one sample.
  return samples.at(std::lround(share * static_cast<double>(samples.size() - 1)));
}

void AppendShares(Samples& shares, const Samples& samples, double reference) {
  for (const double sample : samples) shares.push_back(sample / reference);
}

double Time(const std::function<void()>& work) {
  const auto start = Stopwatch::now();
  work();
  return MillisecondsSince(start);
}

Bench::Bench() { options.window = {Display::Desktop, "urchin-bench", kCanvasSize}; }

std::map<std::string, Bench::Factory>& Bench::All() {
  // Built on first use, because BENCH adds its entries during static initialisation, in no fixed
  // order across files.
  static std::map<std::string, Factory> benches;
  return benches;
}

Bench::Frames Bench::Record(const std::function<void()>& play) {
  Frames frames;
  Stopwatch::time_point start;
  auto before = std::exchange(beforeFrame, [&] { start = Stopwatch::now(); });
  auto after = std::exchange(afterFrame, [&] {
    // Taken before drawing: 2 ms of logic and 5 ms of drawing give 2 here and 7 in `whole`.
    frames.logic.push_back(MillisecondsSince(start));
    Engine::Instance().Draw();
    Engine::Instance().GetWindow().Present();
    frames.whole.push_back(MillisecondsSince(start));
  });
  play();
  beforeFrame = std::move(before);
  afterFrame = std::move(after);
  return frames;
}

double Bench::ReferenceFrame(int count) {
  ReferenceScene scene(Engine::Instance().GetWindow().Renderer(), Engine::Instance().AssetFolder());
  Samples samples;
  for (int i = 0; i < count; ++i) samples.push_back(Time([&] { scene.PresentFrame(); }));
  // The median keeps a slow first frame from shifting the result.
  return Median(samples);
}

void Bench::Report(const std::string& figure, double value, double limit, const std::string& detail) {
  const bool holds = value <= limit;
  if (!holds) ++misses;
  fmt::print("{:4} {:<62} {:7.2f}  limit {:5.2f}  ({})\n", holds ? "ok" : "MISS", figure, value, limit, detail);
  std::fflush(stdout);
}

}  // namespace urchin::bench
