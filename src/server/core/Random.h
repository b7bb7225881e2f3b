#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <random>

namespace urchin::server {

/// The generator behind every draw. The same seed gives the same draws with any standard library.
class Random {
 public:
  explicit Random(std::optional<uint64_t> seed) : engine(seed ? *seed : std::random_device()()) {}

  /// 0 to `bound` - 1. The remainder's bias is below 2^-33 for any int.
  int Below(int bound) { return static_cast<int>(engine() % static_cast<uint64_t>(bound)); }

  bool Percent(int chance) { return Below(100) < chance; }

  template <class Rows>
  const auto& Pick(const Rows& rows) {
    return *std::next(rows.begin(), Below(static_cast<int>(rows.size())));
  }

  /// One of the rows, each as likely as its share of their `weight`s.
  template <class Rows>
  const auto& PickWeighted(const Rows& rows) {
    int total = 0;
    for (const auto& row : rows) total += row.weight;
    auto row = rows.begin();
    for (int rest = Below(total); rest >= row->weight; ++row) rest -= row->weight;
    return *row;
  }

 private:
  std::mt19937_64 engine;
};

}  // namespace urchin::server
