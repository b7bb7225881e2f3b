/*
 * Exposes a graphic's colour to templates under the name "color".
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Binder.h"

namespace urchin {

void Graphic::Bind(Binder<Graphic>& bind) { bind.Field("color", &Graphic::color); }

}  // namespace urchin
