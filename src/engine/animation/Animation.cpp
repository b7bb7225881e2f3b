/*
 * Ties clip playback to the node's activation, with autoPlay as the switch, and offers starting
 * and stopping to templates as named handlers.
 */
#include "engine/animation/Animation.h"

#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(Animation);

void Animation::Bind(Binder<Animation>& bind) {
  bind.Inherit<ClipPlayer>()
      .Field("autoPlay", &Animation::autoPlay)
      .Handler("Play", &Animation::Play)
      .Handler("PlayClip", &Animation::PlayClip)
      .Handler("Stop", &Animation::Stop);
}

void Animation::OnEnable() {
  if (autoPlay) Play();
}

}  // namespace urchin
