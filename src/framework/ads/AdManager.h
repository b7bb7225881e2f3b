#pragma once

#include <string>

#include "framework/ads/AdBanner.h"

namespace urchin {

/// The main banner, which also loads and shows the interstitial.
class AdManager : public AdBanner {
 public:
  static void Bind(Binder<AdManager>& bind);

  void ShowBanner() { Show(); }
  void HideBanner() { Hide(); }
  void ShowInterstitial();

  bool isEnabled = false;  ///< Interstitials may be shown.

 private:
  void OnStart() override;

  std::string apiKey_interstitial_android;
  std::string spotID_interstitial_android;
  std::string apiKey_interstitial_ios;
  std::string spotID_interstitial_ios;
};

}  // namespace urchin
