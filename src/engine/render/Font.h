#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

struct _TTF_Font;

namespace urchin {

class Window;

/// The game's typeface: its measurements, which do not depend on the window, and a cache of glyphs drawn at the
/// window's real resolution.
class Font {
 public:
  struct Glyph {
    Texture* sheet = nullptr;  ///< Null for a blank.
    Rect source;               ///< In the sheet's pixels.
    Rect target;               ///< In canvas units from the pen on the baseline.
  };

  Font(const std::filesystem::path& file, Window& window);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  /// The running engine's font.
  static Font& Instance();

  /// Whether every character of the text that shows is in the typeface and stands by itself. Characters are drawn one
  /// by one, so a combining mark that is left over after composition would not sit on the letter before it.
  bool Draws(std::string_view text);
  /// How far a character moves the pen, as a fraction of the font size.
  float Advance(char32_t character);
  /// A character at a size in canvas units, thickened on every side by `spread` units.
  const Glyph& GlyphOf(char32_t character, float size, float spread);
  /// Empties the cache when it has grown too large or the window's scale has changed. Never during a frame's drawing.
  void BeginFrame();

 private:
  _TTF_Font* FaceAt(int pixelSize);
  Glyph Rasterise(char32_t character, int pixelSize, float pixelSpread);
  Glyph Store(int width, int height, const std::vector<uint32_t>& pixels);

  Window& window;
  std::string bytes;
  _TTF_Font* face = nullptr;
  int faceSize = 0;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<uint64_t, Glyph> glyphs;
  float pixelsPerUnit = 1;

  // Glyphs are packed in rows, left to right, on the last sheet.
  std::vector<std::unique_ptr<Texture>> sheets;
  int penX = 0;
  int rowTop = 0;
  int rowHeight = 0;
};

}  // namespace urchin
