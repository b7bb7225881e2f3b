/*
 * Checks the Animation on each update, so it must already be playing at the first one or the node
 * goes at once.
 */
#include "framework/ui/AutoDestroyAnimation.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(AutoDestroyAnimation);

void AutoDestroyAnimation::OnUpdate() {
  if (!node().Get<Animation>().IsPlaying()) node().Destroy();
}

}  // namespace urchin
