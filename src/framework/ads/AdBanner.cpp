/*
 * Passes requests to show or hide a banner on to the platform's ad network, for the slot that the
 * binding chose.
 */
#include "framework/ads/AdBanner.h"

#include "engine/scene/Binder.h"
#include "platform/Platform.h"

namespace urchin {

URCHIN_COMPONENT(AdBanner);

void AdBanner::Bind(Binder<AdBanner>& bind) {
  bind.Choice("slot", &AdBanner::slot, {{"main", BannerSlot::Main}, {"menu", BannerSlot::Menu}});
}

void AdBanner::Show() { Platform::Instance().ads->ShowBanner(slot); }
void AdBanner::Hide() { Platform::Instance().ads->HideBanner(slot); }

}  // namespace urchin
