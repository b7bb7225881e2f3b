/*
 * Multiplies a group's alpha and input switches into the inherited draw state, so that a nested
 * group can restrict its ancestors but not override them.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/render/DrawState.h"
#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(CanvasGroup);

void CanvasGroup::Bind(Binder<CanvasGroup>& bind) {
  bind.Field("alpha", &CanvasGroup::alpha).Field("takesInput", &CanvasGroup::takesInput);
}

void CanvasGroup::Shade(DrawState& state) const {
  state.tint.a *= std::clamp(alpha, 0.f, 1.f);
  state.takesInput &= takesInput;
  state.reacts &= reacts;
}

}  // namespace urchin
