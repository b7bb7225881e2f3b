/*
 * Fits the node to its parent's rectangle less the inset on both sides. The size is set before the
 * position, whose pivot term reads it.
 */
#include "engine/ui/Stretch.h"

#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(Stretch);

void Stretch::Bind(Binder<Stretch>& bind) { bind.Field("inset", &Stretch::inset).Field("offset", &Stretch::offset); }

void Stretch::OnLayout() {
  const Rect frame = node().Parent()->LocalRect();
  node().size = frame.Size() - inset * 2;
  node().position = frame.min + inset + offset + node().size * node().pivot;
}

}  // namespace urchin
