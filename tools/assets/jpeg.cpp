// Turns a finished PNG into a JPEG, for opaque full-screen pictures: the game decodes those in a fraction of the time.
// Usage: urchin-jpeg PICTURE.png PICTURE.jpg

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

namespace {

constexpr int kQuality = 92;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: urchin-jpeg PICTURE.png PICTURE.jpg\n");
    return 2;
  }
  SDL_Surface* picture = IMG_Load(argv[1]);
  const bool isSaved = picture && IMG_SaveJPG(picture, argv[2], kQuality) == 0;
  if (!isSaved) std::fprintf(stderr, "urchin-jpeg: %s: %s\n", argv[1], SDL_GetError());
  SDL_FreeSurface(picture);
  return isSaved ? 0 : 1;
}
