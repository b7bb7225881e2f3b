/*
 * Each Load starts a download whose result goes to Show, which updates the raw image and then
 * calls the caller's delegate.
 */
#include "framework/data/ImageLoader2.h"

#include <fmt/format.h>

#include "engine/scene/Binder.h"
#include "framework/data/PictureCache.h"

namespace urchin {
namespace {

// Status 404 gives "responseCode : 404", without the file's name.
std::string CodeOnly(std::string_view /*fileName*/, int status) { return fmt::format("responseCode : {}", status); }

}  // namespace

URCHIN_COMPONENT(ImageLoader2);

void ImageLoader2::Load(std::string fileName, OnCompleteDelegate onComplete) {
  StartRoutine(PictureCache::Download(std::move(fileName), Callback(this, &ImageLoader2::Show, std::move(onComplete)),
                                      CodeOnly));
}

void ImageLoader2::Show(const OnCompleteDelegate& onComplete, Picture picture) {
  RawImage& image = node().Get<RawImage>();
  // A null picture leaves the old texture in place, and the image is enabled either way.
  if (picture) image.texture = std::move(picture);
  image.SetEnabled(true);
  onComplete(image);
}

void ImageLoader2::Dispose() { node().Get<RawImage>().texture.reset(); }

}  // namespace urchin
