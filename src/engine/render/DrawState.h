#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace urchin {

/// What a node inherits from its ancestors when it is drawn or hit.
struct DrawState {
  Transform transform;  ///< From the node to the canvas.
  Color tint;
  Rect clip = kCanvasRect;
  float squeeze = 1;  ///< Shrinks the node's picture but not the area in which it is hit.
  bool isGrey = false;
  bool takesInput = true;
  bool reacts = true;  ///< Its targets may start something now.
};

}  // namespace urchin
