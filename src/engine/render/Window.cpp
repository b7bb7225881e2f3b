/*
 * Opens the surface that the game draws on and keeps the transform from canvas to pixels. A
 * desktop or offscreen display gets an SDL window and renderer; otherwise a software renderer over
 * a surface in memory is made when drawing is first asked for. The constructor sets the hints,
 * opens the window and then measures it, in that order, because SDL reads the driver hint when
 * video starts and the measuring needs the renderer.
 */
#include "engine/render/Window.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"

namespace urchin {
namespace {

// Leaves room for the title bar and the panels of the desktop.
constexpr float kShareOfDesktop = 0.92f;

// Fits the height alone, and never enlarges the canvas.
Vec2 SizeFittingDesktop() {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kCanvasSize;
  return kCanvasSize * std::min(1.f, static_cast<float>(desktop.h) * kShareOfDesktop / kCanvasSize.y);
}

// Needs video to be running, since SDL names no driver before that.
bool ShowsNothing() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver == "offscreen" || driver == "dummy";
}

bool HasRealDisplay() {
  // With no display the library falls back on a driver that shows nothing; that counts only if it was asked for.
  return !ShowsNothing() || SDL_getenv("SDL_VIDEODRIVER");
}

bool IsSet(const char* name) {
  const char* value = SDL_getenv(name);
  return value && *value;
}

}  // namespace

// A Wayland client finds its compositor through XDG_RUNTIME_DIR, an absolute WAYLAND_DISPLAY or an
// inherited WAYLAND_SOCKET; with none of them, Wayland is left out of the drivers to try. Call
// this before video starts, or the hint comes too late.
void SkipUnreachableCompositor() {
  if (IsSet("SDL_VIDEODRIVER") || IsSet("XDG_RUNTIME_DIR") || IsSet("WAYLAND_SOCKET")) return;
  const char* socket = SDL_getenv("WAYLAND_DISPLAY");
  if (socket && socket[0] == '/') return;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen,dummy");
}

Window::Window(const WindowOptions& options) : pixelSize(options.size == Vec2{} ? kCanvasSize : options.size) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (options.display == Display::Offscreen) {
    // Override priority, because an environment variable would win over an ordinary hint.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // A failure here raises no error: both handles stay null, and Renderer() then draws into
    // memory.
    Open(options, 0);
  } else if (options.display == Display::Desktop) {
    SkipUnreachableCompositor();
    if (!Open(options, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
      throw Error(fmt::format("cannot open a window: {}", SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(window, Saturate<int>(kCanvasSize.x / 4), Saturate<int>(kCanvasSize.y / 4));
    SDL_StopTextInput();
    isUnseen = ShowsNothing();
  }
  Measure();
}

// On failure it takes back what it started, so a null window also means there is no video
// subsystem to quit; the destructor relies on that.
bool Window::Open(const WindowOptions& options, unsigned flags) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const bool isDesktop = options.display == Display::Desktop;
  if (isDesktop && !HasRealDisplay()) {
    SDL_SetError("there is no display");
  } else {
    const Vec2 size = isDesktop && options.size == Vec2{} ? SizeFittingDesktop() : pixelSize;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              Saturate<int>(size.x), Saturate<int>(size.y), flags);
  }
  if (window) renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer) return true;
  if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return false;
}

Window::~Window() {
  // The renderer goes first, as it draws into the window or the memory surface.
  if (renderer) SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(memory);
  if (!window) return;
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Renderer* Window::Renderer() {
  // Made on demand, since most tests never draw.
  if (!renderer) {
    memory = SDL_CreateRGBSurfaceWithFormat(0, Saturate<int>(pixelSize.x), Saturate<int>(pixelSize.y), 32,
                                            SDL_PIXELFORMAT_RGB888);
    renderer = SDL_CreateSoftwareRenderer(memory);
  }
  return renderer;
}

void Window::Measure() {
  if (window) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // At least 1, so that the scale stays above zero and the transform can be inverted, as
    // Painter::Snap does.
    pixelSize = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    SDL_GetWindowSize(window, &width, &height);
    density = pixelSize.x / static_cast<float>(std::max(width, 1));
  }
  const float scale = std::min(pixelSize.x / kCanvasSize.x, pixelSize.y / kCanvasSize.y);
  // Puts the canvas origin in the middle and turns y over: at 800 by 600 pixels and a scale of
  // 0.5, canvas point (100, 100) lands on (450, 250).
  toPixels = {{scale, 0}, {0, -scale}, pixelSize / 2};
}

void Window::SavePng(const std::filesystem::path& file) {
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(
      SDL_CreateRGBSurfaceWithFormat(0, Saturate<int>(pixelSize.x), Saturate<int>(pixelSize.y), 24,
                                     SDL_PIXELFORMAT_RGB24),
      SDL_FreeSurface);
  // Take the shot before Present, after which SDL leaves the back buffer's contents undefined.
  if (!shot || SDL_RenderReadPixels(Renderer(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0 ||
      IMG_SavePNG(shot.get(), file.c_str()) != 0) {
    throw Error(fmt::format("cannot save {}: {}", file.string(), SDL_GetError()));
  }
}

Color Window::PixelAt(Vec2 canvasPoint) {
  const Vec2 point = toPixels.Apply(canvasPoint);
  const SDL_Rect area{Saturate<int>(point.x), Saturate<int>(point.y), 1, 1};
  SDL_Color pixel{};
  // If the read fails, pixel keeps its zeros and the result is black.
  SDL_RenderReadPixels(Renderer(), &area, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  const auto channel = [](Uint8 value) { return static_cast<float>(value) / 255; };
  return {channel(pixel.r), channel(pixel.g), channel(pixel.b), 1};
}

void Window::Present() { SDL_RenderPresent(Renderer()); }

}  // namespace urchin
