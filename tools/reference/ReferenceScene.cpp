/*
 * Loads two textures and draws the backdrop with the moving sprites over it, one step further at
 * each call. Positions depend on nothing but sprite and frame number, so every run draws the same
 * sequence.
 */
#include "reference/ReferenceScene.h"

#include <SDL_image.h>

#include <cmath>
#include <stdexcept>

namespace urchin::bench {
namespace {

SDL_Texture* Load(SDL_Renderer* renderer, std::filesystem::path file, SDL_BlendMode blend) {
  // The names carry no extension: "Images/Icon/Uni" becomes "Images/Icon/Uni.png".
  SDL_Texture* texture = IMG_LoadTexture(renderer, file.replace_extension(".png").c_str());
  if (!texture) throw std::runtime_error(SDL_GetError());
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace

ReferenceScene::ReferenceScene(SDL_Renderer* renderer, const std::filesystem::path& assetFolder)
    : renderer(renderer),
      backdrop(Load(renderer, assetFolder / kBackdrop, SDL_BLENDMODE_NONE)),
      sprite(Load(renderer, assetFolder / kSprite, SDL_BLENDMODE_BLEND)) {}

// The renderer remains the caller's and must outlive the scene.
ReferenceScene::~ReferenceScene() {
  SDL_DestroyTexture(backdrop);
  SDL_DestroyTexture(sprite);
}

std::array<float, 2> ReferenceScene::Place(int sprite, int frame) {
  const auto index = static_cast<float>(sprite);
  const auto time = static_cast<float>(frame) / 60;
  return {270 * std::sin(index * 1.7f + time), 520 * std::cos(index * 0.37f + time / 2)};
}

void ReferenceScene::PresentFrame() {
  SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
  for (int i = 0; i < kSprites; ++i) {
    const auto [x, y] = Place(i, frame);
    // Turns centre-based, upward y into SDL's top-left corner: sprite 0 in frame 0 is at {0, 520},
    // so its corner is at {280, 8}.
    const SDL_FRect target{320 + x - kSpriteSize / 2, 568 - y - kSpriteSize / 2, kSpriteSize, kSpriteSize};
    SDL_RenderCopyF(renderer, sprite, nullptr, &target);
  }
  SDL_RenderPresent(renderer);
  ++frame;
}

}  // namespace urchin::bench
