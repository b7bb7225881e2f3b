/*
 * Measures the stacked children to set the node's height, then places them from the top down.
 * Inactive and marked children take no room.
 */
#include "engine/ui/VerticalStack.h"

#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(VerticalStack);

void VerticalStack::Bind(Binder<VerticalStack>& bind) {
  bind.Field("spacing", &VerticalStack::spacing).Field("padding", &VerticalStack::padding);
}

void VerticalStack::Arrange() {
  const auto isStacked = [](const Node& child) { return child.IsActive() && !child.IsMarked(); };
  float height = 0;
  for (const auto& child : node().Children()) {
    if (!isStacked(*child)) continue;
    // Nested stacks go first because their heights are summed here.
    if (auto* nested = child->TryGet<VerticalStack>()) nested->Arrange();
    height += child->size.y + spacing;
  }
  // Heights of 30 and 50 with spacing 10 and padding 5 give 90 + 10 = 100; the last child's
  // spacing is taken off.
  node().size.y = std::max(height - spacing, 0.f) + 2 * padding;

  float top = node().LocalRect().max.y - padding;
  for (const auto& child : node().Children()) {
    if (!isStacked(*child)) continue;
    child->position.y = top - child->LocalRect().max.y;
    top -= child->size.y + spacing;
  }
}

}  // namespace urchin
