/*
 * Places a node at a fraction of its parent's rectangle plus an offset: across 0 to 200, 0.25 and
 * 10 give 60.
 */
#include "engine/ui/Pin.h"

#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(Pin);

void Pin::Bind(Binder<Pin>& bind) { bind.Field("at", &Pin::at).Field("offset", &Pin::offset); }

void Pin::OnLayout() {
  const Rect frame = node().Parent()->LocalRect();
  node().position = frame.min + frame.Size() * at + offset;
}

}  // namespace urchin
