// The bare SDL program against which the game's start-up time and memory are measured. It runs until it is ended.
#include <SDL.h>

#include <cstdio>

#include "reference/ReferenceScene.h"

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 1136, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return 1;
  urchin::bench::ReferenceScene scene(
      renderer, std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets");
  scene.PresentFrame();
  std::fputs("First frame presented\n", stderr);
  while (!SDL_QuitRequested()) {
    scene.PresentFrame();
    SDL_Delay(16);
  }
  return 0;
}
