#pragma once

#include <memory>

#include "engine/core/PerRun.h"
#include "platform/AdNetwork.h"
#include "platform/RewardedVideo.h"
#include "platform/UrlOpener.h"

namespace urchin {

/// The outside services of the run. It starts with the desktop's stand-ins, and any of them can be replaced.
struct Platform : PerRun<Platform> {
  Platform();

  std::unique_ptr<AdNetwork> ads;
  std::unique_ptr<RewardedVideo> video;
  std::unique_ptr<UrlOpener> urls;
};

}  // namespace urchin
