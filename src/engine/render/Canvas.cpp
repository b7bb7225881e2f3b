/*
 * Binds the components' fields to their names; a canvas's camera is the one marked optional.
 */
#include "engine/render/Canvas.h"

#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(Camera);
URCHIN_COMPONENT(Canvas);

void Camera::Bind(Binder<Camera>& bind) { bind.Field("background", &Camera::background); }

void Canvas::Bind(Binder<Canvas>& bind) { bind.Field("order", &Canvas::order).Optional("camera", &Canvas::camera); }

}  // namespace urchin
