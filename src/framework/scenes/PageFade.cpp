/*
 * Binds the handler through which the animation's event reaches OnComplete.
 */
#include "framework/scenes/PageFade.h"

#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(PageFade);

void PageFade::Bind(Binder<PageFade>& bind) { bind.Handler("OnComplete", &PageFade::OnComplete); }

}  // namespace urchin
