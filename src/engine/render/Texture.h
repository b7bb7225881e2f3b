#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

struct SDL_Surface;
struct SDL_Texture;

namespace urchin {

class Window;

/// A picture. It reaches the graphics card, and leaves main memory, when it is first drawn.
class Texture {
 public:
  Texture(int width, int height, std::string name);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  /// Reads only the size of the PNG file now.
  static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file, std::string name);
  /// Decodes PNG or JPEG; empty when the bytes are neither.
  static std::shared_ptr<Texture> Decode(std::string_view bytes, std::string name);
  static int LiveCount();

  Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  /// The resource path or file name it came from.
  const std::string& Name() const { return name; }

  /// The same picture without colour, for disabled controls; a downloaded picture stays as it is.
  Texture& Greyscale();

  /// Starts decoding the file on a worker thread: for a page that is built out of view while it loads, and would
  /// otherwise decode all its pictures in the frame it appears. Once decoded, the picture is uploaded before the next
  /// frame, whether it is in view or not.
  void Prefetch();
  /// Uploads the prefetched pictures that have been decoded. The painter calls it before each frame.
  static void UploadPrefetched(Window& window);
  SDL_Texture* Upload(Window& window);
  /// Known once it is uploaded.
  bool IsOpaque() const { return isOpaque; }
  /// Overwrites a block of an initially transparent texture with ARGB pixels.
  void Write(Window& window, int x, int y, int blockWidth, std::span<const uint32_t> block);

 private:
  int width;
  int height;
  std::string name;
  std::filesystem::path file;
  struct Decoded {
    SDL_Surface* pixels = nullptr;
    bool isOpaque = false;
  };
  static Decoded Load(const std::filesystem::path& file, bool isGreyscale);

  SDL_Surface* pixels = nullptr;
  std::future<Decoded> decoding;
  SDL_Texture* uploaded = nullptr;
  Lifetime uploadedTo;  // A window frees its textures when it closes.
  std::unique_ptr<Texture> greyscale;
  bool isGreyscale = false;
  bool isOpaque = false;
};

}  // namespace urchin
