#pragma once

#include <map>

#include "engine/scene/Node.h"
#include "platform/AdNetwork.h"

namespace urchin {

/// Shows the god's own adverts, and reaches no outside service.
class DesktopAdNetwork : public AdNetwork, public Object {
 public:
  void ShowBanner(BannerSlot slot) override;
  void HideBanner(BannerSlot slot) override;
  void LoadInterstitial(const std::string& /*apiKey*/, const std::string& /*spotId*/) override { isLoaded = true; }
  void ShowInterstitial() override;

  bool fails = false;  ///< Makes the interstitial fail to show.

 private:
  std::map<BannerSlot, Ref<Node>> banners;
  Ref<Node> interstitial;
  bool isLoaded = false;
};

}  // namespace urchin
