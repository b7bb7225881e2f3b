#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace urchin {

/// Reveals the stars of a drawn thing one after another.
class GachaRareAnimation : public Component {
 public:
  void Set(int _rare);

 private:
  Routine Reveal();

  int rare = 0;
  int count = 0;           // Stars revealed so far.
  std::vector<float> pos;  // The x of each.
};

}  // namespace urchin
