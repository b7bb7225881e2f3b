#pragma once

#include "engine/scene/Node.h"

namespace urchin {

/// A row of stars, one for each point of rarity.
struct RarityStars {
  /// Puts the small stars of a grid cell under `row`, rightward from its origin.
  static void Place(Node& row, int rare);
  /// Puts stars of another kind under `row`, `step` apart; a negative step runs leftward.
  static void Place(Node& row, int rare, const Prefab& star, float step);
};

}  // namespace urchin
