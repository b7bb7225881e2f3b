#include "engine/render/Texture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/render/Window.h"

namespace urchin {
namespace {

constexpr int kPngSizeOffset = 16;
constexpr int kJpegMarker = 0xff;
constexpr uint32_t kAlphaBits = 0xff000000;
constexpr int kDecodeThreads = 2;

int liveCount = 0;
std::vector<Texture*> prefetching;  // Decoding on worker threads, in the order they were asked for.

/// The threads that decode prefetched pictures: a few, kept for the life of the program. Every thread that allocates
/// gets a heap of its own from the C library, which keeps what it once held; with a thread for every picture, the
/// game's memory kept growing as scenes came and went.
class DecodeThreads {
 public:
  DecodeThreads() {
    for (int i = 0; i < kDecodeThreads; ++i) threads.emplace_back([this] { Work(); });
  }
  DecodeThreads(const DecodeThreads&) = delete;
  DecodeThreads& operator=(const DecodeThreads&) = delete;
  /// Finishes what was asked for first, so that no picture waits for pixels that will never come.
  ~DecodeThreads() {
    {
      const std::scoped_lock lock(mutex);
      isClosing = true;
    }
    wake.notify_all();
  }

  void Post(std::function<void()> job) {
    {
      const std::scoped_lock lock(mutex);
      jobs.push_back(std::move(job));
    }
    wake.notify_one();
  }

 private:
  void Work() {
    for (;;) {
      std::unique_lock lock(mutex);
      wake.wait(lock, [this] { return isClosing || !jobs.empty(); });
      if (jobs.empty()) return;
      const std::function<void()> job = std::move(jobs.front());
      jobs.pop_front();
      lock.unlock();
      job();
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;
  bool isClosing = false;
  std::vector<std::jthread> threads;  // Last, so that they are joined before the rest goes.
};

DecodeThreads& Decoders() {
  static DecodeThreads decoders;
  return decoders;
}

/// Takes over `surface` and gives it back with 32-bit pixels whose top byte is alpha.
SDL_Surface* WithAlphaOnTop(SDL_Surface* surface) {
  if (!surface || surface->format->Amask == kAlphaBits) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  return converted;
}

/// Reads the width and height from a JPEG's frame header, walking the segments before it.
std::optional<std::pair<int, int>> JpegSize(SDL_RWops& stream) {
  SDL_RWseek(&stream, 2, RW_SEEK_SET);  // Past the start of the image.
  for (;;) {
    if (SDL_ReadU8(&stream) != kJpegMarker) return std::nullopt;
    const int marker = SDL_ReadU8(&stream);
    const int length = SDL_ReadBE16(&stream);
    // Frame headers are C0 to CF, but for C4 (Huffman tables), C8 (reserved) and CC (arithmetic coding).
    if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
      SDL_ReadU8(&stream);  // Sample precision.
      const int height = SDL_ReadBE16(&stream);
      const int width = SDL_ReadBE16(&stream);
      return std::pair{width, height};
    }
    if (length < 2 || SDL_RWseek(&stream, length - 2, RW_SEEK_CUR) < 0) return std::nullopt;
  }
}

std::span<uint32_t> PixelsOf(SDL_Surface& surface) {
  return {static_cast<uint32_t*>(surface.pixels), static_cast<size_t>(surface.w) * surface.h};
}

bool HasNoTransparency(SDL_Surface& surface) {
  return std::ranges::all_of(PixelsOf(surface), [](uint32_t pixel) { return pixel >= kAlphaBits; });
}

void RemoveColour(SDL_Surface& surface) {
  for (uint32_t& pixel : PixelsOf(surface)) {
    const uint32_t grey = ((pixel & 0xff) + 2 * (pixel >> 8 & 0xff) + (pixel >> 16 & 0xff)) / 4;
    pixel = (pixel & kAlphaBits) | grey * 0x010101;
  }
}

}  // namespace

Texture::Texture(int width, int height, std::string name) : width(width), height(height), name(std::move(name)) {
  ++liveCount;
}

Texture::~Texture() {
  if (decoding.valid()) {
    std::erase(prefetching, this);
    SDL_FreeSurface(decoding.get().pixels);
  }
  SDL_FreeSurface(pixels);
  if (!uploadedTo.expired()) SDL_DestroyTexture(uploaded);
  --liveCount;
}

int Texture::LiveCount() { return liveCount; }

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file, std::string name) {
  const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose);
  int width = 0;
  int height = 0;
  if (stream && IMG_isPNG(stream.get())) {
    SDL_RWseek(stream.get(), kPngSizeOffset, RW_SEEK_SET);
    width = Saturate<int>(SDL_ReadBE32(stream.get()));
    height = Saturate<int>(SDL_ReadBE32(stream.get()));
  } else if (const auto size = stream && IMG_isJPG(stream.get()) ? JpegSize(*stream) : std::nullopt) {
    std::tie(width, height) = *size;
  } else {
    throw Error(fmt::format("{} is no PNG or JPEG picture", file.string()));
  }
  auto texture = std::make_shared<Texture>(width, height, std::move(name));
  texture->file = file;
  return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes, std::string name) {
  if (bytes.empty()) return nullptr;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), Saturate<int>(bytes.size()));
  SDL_Surface* surface = WithAlphaOnTop(IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                                        : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                                            : nullptr);
  SDL_RWclose(stream);
  if (!surface) return nullptr;
  auto texture = std::make_shared<Texture>(surface->w, surface->h, std::move(name));
  texture->pixels = surface;
  return texture;
}

Texture& Texture::Greyscale() {
  if (file.empty()) return *this;
  if (!greyscale) {
    greyscale = std::make_unique<Texture>(width, height, name);
    greyscale->file = file;
    greyscale->isGreyscale = true;
  }
  return *greyscale;
}

Texture::Decoded Texture::Load(const std::filesystem::path& file, bool isGreyscale) {
  SDL_Surface* surface = WithAlphaOnTop(IMG_Load(file.c_str()));
  if (!surface) return {};
  if (isGreyscale) RemoveColour(*surface);
  return {surface, HasNoTransparency(*surface)};
}

void Texture::Prefetch() {
  if (file.empty() || pixels || decoding.valid() || !uploadedTo.expired()) return;
  // The codecs set themselves up on first use; done here, before any worker decodes, that cannot race.
  [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  auto decode = std::make_shared<std::packaged_task<Decoded()>>(std::bind_front(Load, file, isGreyscale));
  decoding = decode->get_future();
  Decoders().Post([decode] { (*decode)(); });
  prefetching.push_back(this);
}

void Texture::UploadPrefetched(Window& window) {
  const auto decoded = [](const Texture* texture) {
    return texture->decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  };
  std::vector<Texture*> ready;
  std::ranges::copy_if(prefetching, std::back_inserter(ready), decoded);
  for (Texture* texture : ready) texture->Upload(window);
}

SDL_Texture* Texture::Upload(Window& window) {
  if (!uploadedTo.expired()) return uploaded;
  Decoded decoded{std::exchange(pixels, nullptr)};
  if (decoding.valid()) {
    std::erase(prefetching, this);
    decoded = decoding.get();
  } else if (!file.empty()) {
    decoded = Load(file, isGreyscale);
  } else if (decoded.pixels) {
    decoded.isOpaque = HasNoTransparency(*decoded.pixels);
  }
  if (!decoded.pixels) decoded.pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!decoded.pixels) throw Error(fmt::format("cannot load the picture {}: {}", name, SDL_GetError()));

  isOpaque = decoded.isOpaque;
  uploaded = SDL_CreateTextureFromSurface(window.Renderer(), decoded.pixels);
  SDL_FreeSurface(decoded.pixels);
  SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
  uploadedTo = window.lifetime();
  return uploaded;
}

void Texture::Write(Window& window, int x, int y, int blockWidth, std::span<const uint32_t> block) {
  const SDL_Rect area{x, y, blockWidth, static_cast<int>(block.size()) / blockWidth};
  SDL_UpdateTexture(Upload(window), &area, block.data(), blockWidth * static_cast<int>(sizeof(uint32_t)));
}

}  // namespace urchin
