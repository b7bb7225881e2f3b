#pragma once

#include "engine/core/Geometry.h"

namespace urchin {

/// How the canvas lies in the screen. The window can be resized at any time, so take one when it is needed.
class ScreenFit {
 public:
  static constexpr float width = kCanvasSize.x;
  static constexpr float height = kCanvasSize.y;

  /// Measures the screen as it is now.
  ScreenFit();

  /// From pixels, counted from the bottom left of the screen.
  Vec2 ToCanvas(Vec2 screenPosition) const;

 private:
  // Canvas units to a pixel, and the margin on each side in canvas units.
  float scaleX;
  float scaleY;
  float spaceX;
  float spaceY;
};

}  // namespace urchin
