#pragma once

#include "engine/scene/Component.h"

namespace urchin {

/// Nothing of its node or its descendants is drawn or hit outside the node's rectangle.
class RectMask : public Component {
 public:
  void Shade(DrawState& state) const override;
};

}  // namespace urchin
