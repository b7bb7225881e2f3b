/*
 * Plays the "haoto" sound effect when the handler of that name is called, and keeps no state.
 */
#include "heaven/gacha/GachaAnim.h"

#include "engine/scene/Binder.h"
#include "framework/sound/SocialSound.h"

namespace urchin {

URCHIN_COMPONENT(GachaAnim);

void GachaAnim::Bind(Binder<GachaAnim>& bind) { bind.Handler("Haoto", &GachaAnim::Haoto); }

void GachaAnim::Haoto() { SocialSound::Instance().PlaySe("haoto"); }

}  // namespace urchin
