/*
 * Asks the ad network to load an interstitial as the component starts, and to show it on request.
 * It also inherits the banner's binding and methods, so one component serves both.
 */
#include "framework/ads/AdManager.h"

#include "engine/scene/Binder.h"
#include "platform/Platform.h"

namespace urchin {

URCHIN_COMPONENT(AdManager);

void AdManager::Bind(Binder<AdManager>& bind) {
  bind.Inherit<AdBanner>()
      .Field("apiKey_interstitial_android", &AdManager::apiKey_interstitial_android)
      .Field("spotID_interstitial_android", &AdManager::spotID_interstitial_android)
      .Field("apiKey_interstitial_ios", &AdManager::apiKey_interstitial_ios)
      .Field("spotID_interstitial_ios", &AdManager::spotID_interstitial_ios);
}

void AdManager::OnStart() {
  Platform::Instance().ads->LoadInterstitial(apiKey_interstitial_android, spotID_interstitial_android);
}

void AdManager::ShowInterstitial() {
  // While this is disabled the request is dropped, and the caller is not told.
  if (isEnabled) Platform::Instance().ads->ShowInterstitial();
}

}  // namespace urchin
