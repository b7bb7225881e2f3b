/*
 * Advances one 64-bit state per draw and shapes the result into ranges and fractions.
 */
#include "engine/core/Random.h"

#include "engine/core/Geometry.h"

namespace urchin {

uint64_t Random::Next() {
  // SplitMix64.
  uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int Random::Range(int min, int end) {
  if (end <= min) return min;
  // The width is taken in 64 bits, because a range such as -2000000000 to 2000000000 overflows an
  // int.
  return static_cast<int>(min + static_cast<int64_t>(Index(int64_t{end} - min)));
}

float Random::Between(float min, float max) {
  // A float holds 24-bit integers exactly, so the quotient reaches both 0 and 1.
  constexpr uint64_t kSteps = (1 << 24) - 1;
  return Lerp(min, max, static_cast<float>(Next() & kSteps) / kSteps);
}

double Random::Fraction() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

}  // namespace urchin
