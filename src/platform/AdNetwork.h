#pragma once

#include <string>

#include "engine/core/Delegate.h"

namespace urchin {

enum class BannerSlot {
  Main,  ///< Along the bottom of the screen.
  Menu,  ///< Along the top of a page.
};

/// A supplier of two banners and a full-screen interstitial. Its notices arrive at the start of a frame.
class AdNetwork {
 public:
  // Results of a show request.
  static constexpr int kShown = 0;
  static constexpr int kNotLoaded = 1;
  // Kinds of click.
  static constexpr int kClickedDownload = 0;
  static constexpr int kClickedClose = 1;
  static constexpr int kClickedInformation = 2;

  virtual ~AdNetwork() = default;

  // Either may be called in any state.
  virtual void ShowBanner(BannerSlot slot) = 0;
  virtual void HideBanner(BannerSlot slot) = 0;

  virtual void LoadInterstitial(const std::string& apiKey, const std::string& spotId) = 0;
  virtual void ShowInterstitial() = 0;

  Delegate<int> onInterstitialShown;
  /// Any click ends the interstitial.
  Delegate<int> onInterstitialClicked;
};

}  // namespace urchin
