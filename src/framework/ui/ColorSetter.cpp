/*
 * Tints the node's picture grey by a given brightness, on a handler that templates call by name.
 */
#include "framework/ui/ColorSetter.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

namespace urchin {

URCHIN_COMPONENT(ColorSetter);

void ColorSetter::Bind(Binder<ColorSetter>& bind) { bind.Handler("SetBrightness", &ColorSetter::SetBrightness); }

void ColorSetter::SetBrightness(float brightness) {
  Image* image = node().TryGet<Image>();
  // An Image can stand in as a RawImage; a node without one must have a RawImage.
  RawImage& graphic = image ? *image : node().Get<RawImage>();
  graphic.color = Color::Grey(brightness);
}

}  // namespace urchin
