/*
 * Binds the handler name "Se" to a call that hands its key on to SocialSound::PlaySe.
 */
#include "framework/sound/SoundCue.h"

#include "engine/scene/Binder.h"
#include "framework/sound/SocialSound.h"

namespace urchin {

URCHIN_COMPONENT(SoundCue);

void SoundCue::Bind(Binder<SoundCue>& bind) { bind.Handler("Se", &SoundCue::Se); }

void SoundCue::Se(std::string_view key) { SocialSound::Instance().PlaySe(key); }

}  // namespace urchin
