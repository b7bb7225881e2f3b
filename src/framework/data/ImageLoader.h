#pragma once

#include <string>

#include "engine/ui/RawImage.h"

namespace urchin {

/// Shows a picture of the server's, through the cache, in the raw image of its node.
class ImageLoader : public Component {
 public:
  using OnCompleteDelegate = Delegate<RawImage&>;

  /// The image is hidden until the picture is there, and stays so if it cannot be had. `onComplete` runs in a later
  /// frame either way, unless the node is gone by then.
  void Load(std::string name, OnCompleteDelegate onComplete = {});
  /// Lets go of the picture shown.
  void Dispose();
  /// Of the latest load.
  const std::string& FileName() const { return fileName; }

 private:
  void Show(const OnCompleteDelegate& onComplete, Picture picture);

  std::string fileName;
};

}  // namespace urchin
