/*
 * When a download ends, compares the name the picture now wants with the one requested, and loads
 * again if they differ.
 */
#include "collection/party/LoadLatest.h"

#include "framework/data/ImageLoader.h"

namespace urchin {

void LoadLatest(ImageLoader& image, const std::string& fileName) {
  image.Load(fileName, Callback(&image, [&image, fileName](RawImage&) {
               if (const std::string wanted = image.FileName(); wanted != fileName) LoadLatest(image, wanted);
             }));
}

}  // namespace urchin
