#pragma once

#include <deque>
#include <string>

#include "framework/data/ImageLoader.h"

namespace urchin {

/// Loads the pictures of a list one after another. A page holds it as a member, and it ends with the page.
class PictureChain : public Object {
 public:
  void Add(ImageLoader& image, std::string fileName, ImageLoader::OnCompleteDelegate onLoaded = {});
  /// Works through what was added, passing over cells that are destroyed meanwhile. Starting a chain that is under
  /// way only replaces `onAllLoaded`. With nothing to load, that runs at once.
  void Start(Action onAllLoaded = {});
  /// Forgets the pictures not yet asked for, and the completion.
  void Clear();
  bool IsLoading() const { return isLoading; }

 private:
  struct Link {
    Ref<ImageLoader> image;
    std::string path;
    ImageLoader::OnCompleteDelegate onLoaded;
  };

  void LoadImage();
  void OnCompleteLoadImage(const ImageLoader::OnCompleteDelegate& onLoaded, RawImage& image);
  Routine WatchForLostCells();

  std::deque<Link> images;
  Ref<ImageLoader> current;
  bool isLoading = false;
  RoutineHandle watch;
  Action onComplete;
};

}  // namespace urchin
