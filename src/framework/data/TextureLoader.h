#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace urchin {

/// Fetches a picture of the server's, through the cache, and hands over the picture itself.
class TextureLoader : public Component {
 public:
  using OnCompleteDelegate = Delegate<Picture>;

  /// `onComplete` runs in a later frame, with no picture when the download failed.
  void Load(std::string fileName, OnCompleteDelegate onComplete = {});

  Picture texture2d;  ///< Of the load that ended last.

 private:
  void Keep(const OnCompleteDelegate& onComplete, Picture picture);
};

}  // namespace urchin
