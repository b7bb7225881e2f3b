/*
 * Looks the Particles up once at the start, then destroys the node on the first update that finds
 * them stopped.
 */
#include "framework/ui/AutoDestroyEffect.h"

#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(AutoDestroyEffect);

void AutoDestroyEffect::OnStart() { particle = node().Get<Particles>(); }

void AutoDestroyEffect::OnUpdate() {
  if (!particle->IsPlaying()) node().Destroy();
}

}  // namespace urchin
