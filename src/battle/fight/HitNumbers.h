#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Node.h"

namespace urchin {

/// Keeps the numbers of a barrage readable: each springs off the boss to the nearer side, and there takes the place of
/// those that it would cover.
class HitNumbers {
 public:
  void Show(int64_t damage, Vec2 position, Vec2 bossCentre);

 private:
  std::vector<Ref<Node>> left;
  std::vector<Ref<Node>> right;
};

}  // namespace urchin
