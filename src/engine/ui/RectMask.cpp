/*
 * Narrows the clip to the bounds of the node's transformed rectangle; as it intersects, nested
 * masks can only shrink it.
 */
#include "engine/ui/RectMask.h"

#include "engine/render/DrawState.h"
#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(RectMask);

void RectMask::Shade(DrawState& state) const {
  state.clip = state.clip.Intersection(state.transform.Bounds(node().LocalRect()));
}

}  // namespace urchin
