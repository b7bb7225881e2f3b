#include "framework/data/ImageLoader.h"

#include "engine/scene/Binder.h"
#include "engine/scene/SceneTree.h"
#include "framework/data/PictureCache.h"

namespace urchin {

URCHIN_COMPONENT(ImageLoader);

void ImageLoader::Load(std::string name, OnCompleteDelegate onComplete) {
  fileName = std::move(name);
  node().Get<RawImage>().SetEnabled(false);
  PictureCache& cache = PictureCache::Instance();
  const auto onFetched = [this, asked = fileName, onComplete = std::move(onComplete)](Picture picture) {
    // A slow download must not end up on top of a picture that was asked for after it.
    Show(onComplete, asked == fileName ? std::move(picture) : nullptr);
  };
  SceneTree::Instance().Routines().Start(cache, cache.Fetch(fileName, Callback(this, onFetched)));
}

void ImageLoader::Show(const OnCompleteDelegate& onComplete, Picture picture) {
  RawImage& image = node().Get<RawImage>();
  if (picture) {
    image.texture = std::move(picture);
    image.SetEnabled(true);
  }
  onComplete(image);
}

void ImageLoader::Dispose() { node().Get<RawImage>().texture.reset(); }

}  // namespace urchin
