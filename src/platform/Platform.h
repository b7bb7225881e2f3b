#pragma once

#include <memory>

#include "engine/core/PerRun.h"
#include "platform/AdNetwork.h"
#include "platform/RewardedVideo.h"
#include "platform/Store.h"
#include "platform/UrlOpener.h"

namespace urchin {

/// The outside services of the run. It starts with the desktop's stand-ins, and any of them can be replaced.
struct Platform : PerRun<Platform> {
  Platform();

  std::unique_ptr<AdNetwork> ads;
  std::unique_ptr<RewardedVideo> video;
  std::unique_ptr<UrlOpener> urls;
  std::unique_ptr<Store> store;

  // What the device says of itself. The stand-in store needs no network, so the desktop counts as online.
  bool isAndroid = false;
  bool isOnline = true;
};

}  // namespace urchin
