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
  SceneTree::Instance().Routines().Start(
      cache, cache.Fetch(fileName, Callback(this, &ImageLoader::Show, std::move(onComplete))));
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
