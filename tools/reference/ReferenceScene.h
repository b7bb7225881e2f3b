#pragma once

#include <array>
#include <filesystem>

struct SDL_Renderer;
struct SDL_Texture;

namespace urchin::bench {

/// The benchmark's yardstick: one backdrop and 200 moving sprites, drawn and presented with bare SDL calls.
class ReferenceScene {
 public:
  static constexpr int kSprites = 200;
  static constexpr float kSpriteSize = 80;
  static constexpr const char* kBackdrop = "Images/Back/Reef";
  static constexpr const char* kSprite = "Images/Icon/Uni";

  ReferenceScene(SDL_Renderer* renderer, const std::filesystem::path& assetFolder);
  ReferenceScene(const ReferenceScene&) = delete;
  ReferenceScene& operator=(const ReferenceScene&) = delete;
  ~ReferenceScene();

  /// Where a sprite's centre is in a given frame, from the centre of the screen.
  static std::array<float, 2> Place(int sprite, int frame);
  void PresentFrame();

 private:
  SDL_Renderer* renderer;
  SDL_Texture* backdrop;
  SDL_Texture* sprite;
  int frame = 0;
};

}  // namespace urchin::bench
