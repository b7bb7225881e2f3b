/*
 * Each frame moves the slot a share of the way to x = 0 and sets its scale by its distance from
 * the middle.
 */
#include "heaven/gacha/CarouselSlot.h"

#include "engine/scene/Binder.h"

namespace urchin {
namespace {

constexpr float kAtRest = 0.5f;

}  // namespace

URCHIN_COMPONENT(CarouselSlot);

void CarouselSlot::Bind(Binder<CarouselSlot>& bind) {
  bind.Field("settleShare", &CarouselSlot::settleShare)
      .Field("sideScale", &CarouselSlot::sideScale)
      .Field("sideX", &CarouselSlot::sideX);
}

void CarouselSlot::OnAnimate() {
  float& x = node().position.x;
  // Lerp alone would only creep closer, so the last half unit is skipped.
  x = std::abs(x) < kAtRest ? 0 : Lerp(x, 0, settleShare);
  const float fromMiddle = std::abs(node().Parent()->position.x + x);
  // With sideX 200 and sideScale 0.5, a distance of 100 gives 0.75.
  const float scale = Lerp(1, sideScale, std::min(fromMiddle / sideX, 1.f));
  node().scale = {scale, scale};
}

}  // namespace urchin
