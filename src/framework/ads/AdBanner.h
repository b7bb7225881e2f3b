#pragma once

#include "engine/scene/Component.h"
#include "platform/AdNetwork.h"

namespace urchin {

/// One of the ad network's two banners.
class AdBanner : public Component {
 public:
  static void Bind(Binder<AdBanner>& bind);

  void Show();
  void Hide();

 private:
  BannerSlot slot = BannerSlot::Main;
};

}  // namespace urchin
