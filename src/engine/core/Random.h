#pragma once

#include <cstddef>
#include <cstdint>

namespace urchin {

/// A seeded generator that gives the same draws on every system.
class Random {
 public:
  explicit Random(uint64_t seed) : state(seed) {}

  /// The run's generator for everything that decides the game.
  static Random& Shared();
  /// The run's generator for mere decoration, so that adding a sparkle never changes a harvest.
  static Random& Cosmetic();

  uint64_t Next();
  /// From `min` up to but excluding `end`; `min` when that range is empty.
  int Range(int min, int end);
  /// From `min` to `max`, both included.
  float Between(float min, float max);
  /// From 0 up to but excluding 1.
  double Fraction();
  /// An index into something of `size` elements.
  size_t Index(size_t size) { return size == 0 ? 0 : Next() % size; }

 private:
  uint64_t state;
};

}  // namespace urchin
