#include "framework/data/TextureLoader.h"

#include "engine/scene/Binder.h"
#include "framework/data/PictureCache.h"

namespace urchin {

URCHIN_COMPONENT(TextureLoader);

void TextureLoader::Load(std::string fileName, OnCompleteDelegate onComplete) {
  StartRoutine(
      PictureCache::Instance().Fetch(std::move(fileName), Callback(this, &TextureLoader::Keep, std::move(onComplete))));
}

void TextureLoader::Keep(const OnCompleteDelegate& onComplete, Picture picture) {
  texture2d = std::move(picture);
  onComplete(texture2d);
}

}  // namespace urchin
