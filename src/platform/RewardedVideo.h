#pragma once

#include "engine/core/Delegate.h"

namespace urchin {

enum class VideoResult { Failed, Skipped, Finished };

/// A supplier of videos that the game rewards the player for.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;

  virtual bool IsReady() const = 0;
  /// `onResult` runs once, at the start of a later frame.
  virtual void Show(Delegate<VideoResult> onResult) = 0;
};

}  // namespace urchin
