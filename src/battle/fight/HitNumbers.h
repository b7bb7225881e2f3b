#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Node.h"

namespace urchin {

/// Keeps the numbers of a barrage readable: each springs off the boss to the nearer side, and the numbers of one side
/// take their template's lanes in turn.
class HitNumbers {
 public:
  void Show(int64_t damage, Vec2 position, Vec2 bossCentre);

 private:
  std::array<int, 2> shown{};  // Of the left and the right side.
};

}  // namespace urchin
