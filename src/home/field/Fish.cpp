#include "home/field/Fish.h"

#include "engine/core/Random.h"
#include "engine/scene/Binder.h"

namespace urchin {
namespace {

constexpr float kHighest = 400;

}  // namespace

URCHIN_COMPONENT(Fish);

void Fish::Bind(Binder<Fish>& bind) { bind.Handler("Init", &Fish::Init); }

void Fish::Init() {
  Random& random = Random::Cosmetic();
  node().position = {0, random.Between(0, kHighest)};
  node().scale = {random.Range(0, 2) == 1 ? 1.0f : -1.0f, 1};
}

}  // namespace urchin
