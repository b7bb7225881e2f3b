/*
 * Loads a picture through PictureCache by wrapping the caller's callback in Keep, which stores the
 * result before it passes it on.
 */
#include "framework/data/TextureLoader.h"

#include <fmt/format.h>

#include "engine/scene/Binder.h"
#include "framework/data/PictureCache.h"
#include "framework/shell/SocialConfig.h"

namespace urchin {
namespace {

std::string CodeAndAddress(std::string_view fileName, int status) {
  return fmt::format("resposeCode : {}\n{}data{}", status, SocialConfig::Instance().baseUrl, fileName);
}

}  // namespace

URCHIN_COMPONENT(TextureLoader);

void TextureLoader::Load(std::string fileName, OnCompleteDelegate onComplete) {
  StartRoutine(PictureCache::Instance().Fetch(
      std::move(fileName), Callback(this, &TextureLoader::Keep, std::move(onComplete)), CodeAndAddress));
}

void TextureLoader::Keep(const OnCompleteDelegate& onComplete, Picture picture) {
  // Stored first, so that `onComplete` can already read `texture2d`. A failed load sets it to
  // null, also over an earlier picture.
  texture2d = std::move(picture);
  onComplete(texture2d);
}

}  // namespace urchin
