#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace urchin {

enum class Display {
  Desktop,    ///< A real window.
  Offscreen,  ///< Drawn as in a window but shown nowhere; falls back on Software.
  Software,   ///< Drawn into memory by the processor; needs no graphics driver at all.
};

struct WindowOptions {
  Display display = Display::Desktop;
  std::string title;
  Vec2 size;  ///< Zero fits the desktop.
};

/// Without a runtime folder or a full socket path no compositor can be reached, and asking for one only makes its
/// library print a complaint of its own before the game says that there is no display.
void SkipUnreachableCompositor();

/// What the game is drawn into. The canvas is scaled to fit and letterboxed.
class Window : public Object {
 public:
  explicit Window(const WindowOptions& options);
  ~Window() override;

  SDL_Renderer* Renderer();
  /// Takes note of a new size; the engine calls it before each frame.
  void Measure();

  /// A desktop window that its video driver shows to no one, so that nobody can answer what it asks.
  bool IsUnseen() const { return isUnseen; }

  Vec2 PixelSize() const { return pixelSize; }
  float PixelsPerUnit() const { return toPixels.right.x; }
  /// From the canvas to pixels, which count from the top left.
  const Transform& CanvasToPixels() const { return toPixels; }
  /// From the coordinates of mouse events to the canvas, and back.
  Vec2 ToCanvas(Vec2 windowPoint) const { return toPixels.Inverse().Apply(windowPoint * density); }
  Vec2 ToWindow(Vec2 canvasPoint) const { return toPixels.Apply(canvasPoint) / density; }

  // These read what has been drawn and not yet presented.
  void SavePng(const std::filesystem::path& file);
  Color PixelAt(Vec2 canvasPoint);

  void Present();

 private:
  bool Open(const WindowOptions& options, unsigned flags);

  SDL_Window* window = nullptr;
  SDL_Surface* memory = nullptr;
  SDL_Renderer* renderer = nullptr;
  Vec2 pixelSize;
  float density = 1;
  Transform toPixels;
  bool isUnseen = false;
};

}  // namespace urchin
