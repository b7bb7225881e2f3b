#pragma once

#include <vector>

namespace urchin {

inline constexpr size_t kMostStars = 3;

/// The x of each star of a centred row. Any rarity but 1 and 2 has the places of three.
inline std::vector<float> StarRow(int rare, float spacing) {
  if (rare == 1) return {0};
  if (rare == 2) return {-spacing / 2, spacing / 2};
  return {-spacing, 0, spacing};
}

}  // namespace urchin
