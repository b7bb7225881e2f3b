#pragma once

#include <string>

#include "engine/ui/RawImage.h"

namespace urchin {

/// Shows a picture of the server's in the raw image of its node without caching it, for pictures that may change.
class ImageLoader2 : public Component {
 public:
  using OnCompleteDelegate = Delegate<RawImage&>;

  /// The image keeps what it shows until the new picture is there. `onComplete` runs also when the download fails.
  void Load(std::string fileName, OnCompleteDelegate onComplete = {});
  /// Lets go of the picture shown.
  void Dispose();

 private:
  void Show(const OnCompleteDelegate& onComplete, Picture picture);
};

}  // namespace urchin
