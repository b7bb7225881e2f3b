#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/Driver.h"

namespace urchin::bench {

using Samples = std::vector<double>;

/// The value below which that share of the samples lies.
double Percentile(Samples samples, double share);
inline double Median(Samples samples) { return Percentile(std::move(samples), 0.5); }

/// Appends each sample as a share of `reference`, such as the reference frame measured beside those samples.
void AppendShares(Samples& shares, const Samples& samples, double reference);

/// How long `work` takes, in milliseconds.
double Time(const std::function<void()>& work);

/// One group of figures, measured in a game of its own. Write one with BENCH(Name) { ... }.
class Bench : public test::Driver {
 public:
  using Factory = std::unique_ptr<Bench> (*)();

  /// The milliseconds of each frame: all of it, and the part that is not drawing.
  struct Frames {
    Samples whole;
    Samples logic;
  };

  Bench();
  static std::map<std::string, Factory>& All();

  virtual void Measure() = 0;

  /// Draws, presents and times every frame that `play` runs. Records may nest; the inner one times its own frames.
  Frames Record(const std::function<void()>& play);
  /// Draws and presents as a player's screen would, without timing: for the frames that lead up to a measurement, so
  /// that its first frame does not draw everything for the first time.
  void Show(const std::function<void()>& play) { Record(play); }
  /// The median milliseconds of the reference frame, drawn now in the running game's own window.
  double ReferenceFrame(int count = 120);

  /// Prints a figure beside its limit. `detail` gives the measurements behind the ratio.
  void Report(const std::string& figure, double value, double limit, const std::string& detail);

  int misses = 0;
};

}  // namespace urchin::bench

#define BENCH(Name)                                                                                            \
  struct Name##Bench : Bench {                                                                                 \
    void Measure() override;                                                                                   \
  };                                                                                                           \
  static const auto listed##Name =                                                                             \
      Bench::All().emplace(#Name, []() -> std::unique_ptr<Bench> { return std::make_unique<Name##Bench>(); }); \
  void Name##Bench::Measure()
