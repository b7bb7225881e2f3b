/*
 * Puts up banners and the interstitial as platform layers. The show result is posted to the
 * engine, and the close click comes from the sheet's dismissal, so neither runs inside
 * ShowInterstitial.
 */
#include "platform/DesktopAdNetwork.h"

#include "engine/Engine.h"
#include "platform/AdSheet.h"

namespace urchin {

void DesktopAdNetwork::ShowBanner(BannerSlot slot) {
  Ref<Node>& banner = banners[slot];
  if (!banner) banner = OpenPlatformLayer(slot == BannerSlot::Main ? "MainBanner" : "MenuBanner");
  banner->SetActive(true);
}

void DesktopAdNetwork::HideBanner(BannerSlot slot) {
  if (const Ref<Node>& banner = banners[slot]) banner->SetActive(false);
}

void DesktopAdNetwork::ShowInterstitial() {
  // While an interstitial is held here, another call is dropped without a result notice.
  if (interstitial) return;
  const int result = isLoaded && !fails ? kShown : kNotLoaded;
  if (result == kShown) {
    interstitial = OpenPlatformLayer("Interstitial");
    interstitial->Get<AdSheet>().onDismissed = Callback(this, [this] { onInterstitialClicked(kClickedClose); });
  }
  Engine::Instance().Post(Callback(this, [this, result] { onInterstitialShown(result); }));
}

}  // namespace urchin
