#pragma once

#include "engine/scene/Node.h"
#include "platform/RewardedVideo.h"

namespace urchin {

/// Plays a commercial of the god's own, a few seconds long, and reaches no outside service.
class DesktopVideo : public RewardedVideo {
 public:
  bool IsReady() const override { return hasVideo && !playing; }
  void Show(Delegate<VideoResult> onResult) override;

  bool hasVideo = true;
  bool fails = false;  ///< Makes a video that was ready fail to play.

 private:
  Ref<Node> playing;
};

}  // namespace urchin
