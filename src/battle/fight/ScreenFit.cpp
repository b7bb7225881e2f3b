/*
 * Converts screen pixels to canvas units, with the origin at the centre of the canvas.
 */
#include "battle/fight/ScreenFit.h"

#include "engine/Engine.h"

namespace urchin {

ScreenFit::ScreenFit() {
  const Vec2 screen = Engine::Instance().ScreenSize();
  // The larger ratio fits the whole canvas in; the other axis gets the margin.
  scaleX = scaleY = std::max(width / screen.x, height / screen.y);
  spaceX = (screen.x * scaleX - width) / 2;
  spaceY = (screen.y * scaleY - height) / 2;
}

Vec2 ScreenFit::ToCanvas(Vec2 screenPosition) const {
  return {screenPosition.x * scaleX - spaceX - width / 2, screenPosition.y * scaleY - spaceY - height / 2};
}

}  // namespace urchin
