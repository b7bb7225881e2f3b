/*
 * Rasterises characters with SDL_ttf and caches them on texture sheets. GlyphOf looks a character
 * up by size and spread; on a miss Rasterise draws it, Thicken widens it and Store packs it into
 * the last sheet. Measuring and drawing share one face whose size changes, so they select their
 * size through FaceAt. BeginFrame drops glyphs and sheets together, which invalidates the
 * references that GlyphOf has returned.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/render/Window.h"
#include "engine/storage/Files.h"

namespace urchin {
namespace {

constexpr int kMeasuringSize = 500;
constexpr int kSheetSize = 512;
// With the widest spread the margin is 33 pixels a side, so a glyph 300 pixels high takes 366 of a
// sheet's 512.
constexpr int kMaxPixelSize = 300;
constexpr float kMaxPixelSpread = 32;
constexpr float kSpreadSteps = 4;  // To a pixel.
constexpr float kMaxSheetsAtScaleOne = 6;

/// How much of each pixel a glyph covers, from 0 to 255.
struct Coverage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> values;
};

uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
  // Rows are found by the pitch, in bytes, because a surface may pad them beyond its width.
  const auto* row = static_cast<const uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
  return reinterpret_cast<const uint32_t*>(row)[x] >> 24;
}

SDL_Rect InkOf(const SDL_Surface& surface) {
  // These starting values make a surface without ink come out with no positive size: a width of 10
  // gives -1 - 10 + 1 = -10, which SDL_RectEmpty recognises.
  int left = surface.w, top = surface.h, right = -1, bottom = -1;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (AlphaAt(surface, x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  return {left, top, right - left + 1, bottom - top + 1};
}

/// Stamps a soft-edged disc on every inked pixel, which is many times quicker than stroking the glyph's curves.
Coverage Thicken(const SDL_Surface& surface, const SDL_Rect& ink, float spread, int margin) {
  const int reach = Saturate<int>(std::ceil(spread));
  const int span = 2 * reach + 1;
  std::vector<int> disc;
  for (int y = -reach; y <= reach; ++y) {
    // Each entry is what the disc adds to a pixel's alpha. With a spread of 2, an opaque pixel
    // stays at 255 up to a distance of 2 and fades beyond it: at 2.24 the entry is -60, which
    // leaves 195.
    for (int x = -reach; x <= reach; ++x) disc.push_back(Saturate<int>((spread - std::sqrt(x * x + y * y)) * 255));
  }
  Coverage result{ink.w + 2 * margin, ink.h + 2 * margin};
  result.values.resize(static_cast<size_t>(result.width) * result.height);
  for (int y = 0; y < ink.h; ++y) {
    for (int x = 0; x < ink.w; ++x) {
      const int alpha = AlphaAt(surface, ink.x + x, ink.y + y);
      for (int row = 0; alpha > 0 && row < span; ++row) {
        // The margin must be at least the reach, or this index would fall outside the result.
        uint8_t* out = &result.values[(y + margin - reach + row) * result.width + x + margin - reach];
        const int* stamp = &disc[static_cast<size_t>(row) * span];
        // The lower bound is the value already there, so overlapping discs keep the stronger
        // coverage and never erase each other.
        for (int i = 0; i < span; ++i) out[i] = std::clamp<int>(alpha + stamp[i], out[i], 255);
      }
    }
  }
  return result;
}

}  // namespace

// The face goes on reading from these bytes without a copy, so they must stay unchanged until it
// is closed.
Font::Font(const std::filesystem::path& file, Window& window) : window(window), bytes(ReadFile(file).value_or("")) {
  TTF_Init();
  // From memory: opening and drawing make thousands of tiny reads.
  face = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), Saturate<int>(bytes.size())), 1, kMeasuringSize);
  if (!face) throw Error(fmt::format("cannot read the font {}", file.string()));
  TTF_SetFontHinting(face, TTF_HINTING_NONE);
}

_TTF_Font* Font::FaceAt(int pixelSize) {
  // The size starts at 0, so the first call sets it; later calls touch the face only when the size
  // differs.
  if (std::exchange(faceSize, pixelSize) != pixelSize) TTF_SetFontSize(face, pixelSize);
  return face;
}

Font::~Font() {
  TTF_CloseFont(face);
  TTF_Quit();
}

bool Font::Draws(std::string_view text) {
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    if (IsInvisible(character)) continue;
    if (IsMark(character) || TTF_GlyphIsProvided32(face, character) == 0) return false;
  }
  return true;
}

float Font::Advance(char32_t character) {
  const auto [entry, isNew] = advances.try_emplace(character);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(FaceAt(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
    // Dividing by the measuring size gives a fraction that holds for any font size: 250 pixels at
    // 500 is 0.5.
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

void Font::BeginFrame() {
  const float scale = window.PixelsPerUnit();
  // The allowance grows with the area of a glyph in pixels: 24 sheets at scale 2, but never fewer
  // than 6.
  const float maxSheets = kMaxSheetsAtScaleOne * std::max(1.f, scale * scale);
  if (scale == pixelsPerUnit && static_cast<float>(sheets.size()) <= maxSheets) return;
  pixelsPerUnit = scale;
  glyphs.clear();
  // The pen is not reset here, because Store does so when it finds no sheet.
  sheets.clear();
}

const Font::Glyph& Font::GlyphOf(char32_t character, float size, float spread) {
  // The character fills the upper 32 bits, the size in quarter units the next 16, and the spread
  // in sixteenths the last 16. Size 20.25 with spread 1.5 gives 81 and 24. Sizes within the same
  // quarter share whichever glyph was drawn first.
  const auto key = uint64_t{character} << 32 | Saturate<uint16_t>(size * kSpreadSteps) << 16 |
                   Saturate<uint16_t>(spread * kSpreadSteps * kSpreadSteps);
  if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;

  // Beyond the largest size that a sheet can hold, a glyph is drawn enlarged.
  const int wanted = std::max(Saturate<int>(std::round(size * pixelsPerUnit)), 1);
  const int pixelSize = std::min(wanted, kMaxPixelSize);
  // The pixels that were really drawn for each unit. Size 200 at 2 pixels per unit wants 400 but
  // gets 300, so the scale is 1.5, and dividing by it brings the target back to 200 units.
  const float scale = pixelsPerUnit * static_cast<float>(pixelSize) / static_cast<float>(wanted);
  Glyph glyph = Rasterise(character, pixelSize, std::min(spread * scale, kMaxPixelSpread));
  glyph.target = {glyph.target.min / scale, glyph.target.max / scale};
  // Blanks are cached too, so they are not rasterised again. Adding further glyphs leaves this
  // reference valid, since an unordered_map does not move its elements.
  return glyphs[key] = glyph;
}

Font::Glyph Font::Rasterise(char32_t character, int pixelSize, float pixelSpread) {
  TTF_Font* drawing = FaceAt(pixelSize);
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      TTF_RenderGlyph32_Blended(drawing, character, {255, 255, 255, 255}), SDL_FreeSurface);
  const SDL_Rect ink = surface ? InkOf(*surface) : SDL_Rect{};
  if (SDL_RectEmpty(&ink)) return {};

  // One pixel more than the disc's reach, which leaves a clear border around the glyph on its
  // sheet.
  const int margin = Saturate<int>(std::ceil(pixelSpread)) + 1;
  const Coverage coverage = Thicken(*surface, ink, pixelSpread, margin);
  std::vector<uint32_t> pixels;
  pixels.reserve(coverage.values.size());
  for (const uint32_t alpha : coverage.values) pixels.push_back(alpha << 24 | 0xffffff);
  Glyph glyph = Store(coverage.width, coverage.height, pixels);

  // The surface starts at the pen and the font's ascent, unless the glyph sticks out beyond them.
  int minX = 0;
  int maxY = 0;
  TTF_GlyphMetrics32(drawing, character, &minX, nullptr, nullptr, &maxY, nullptr);
  const auto left = static_cast<float>(std::min(minX, 0) + ink.x - margin);
  // Upwards is positive here, while the surface counts down from its top: with an ascent of 40,
  // ink from row 10 and a margin of 3, the top lies 33 pixels above the baseline.
  const auto top = static_cast<float>(std::max(maxY, TTF_FontAscent(drawing)) - ink.y + margin);
  const Vec2 size = glyph.source.Size();
  glyph.target = {{left, top - size.y}, {left + size.x, top}};
  return glyph;
}

Font::Glyph Font::Store(int width, int height, const std::vector<uint32_t>& pixels) {
  // A glyph that no sheet can hold becomes a blank.
  if (width > kSheetSize || height > kSheetSize) return {};
  if (penX + width > kSheetSize) {
    penX = 0;
    // The next row starts below the tallest glyph of this one, and its own height counts from 0
    // again.
    rowTop += std::exchange(rowHeight, 0);
  }
  // Checked after the row change, which may have moved the row too far down for this glyph.
  if (sheets.empty() || rowTop + height > kSheetSize) {
    sheets.push_back(std::make_unique<Texture>(kSheetSize, kSheetSize, "glyphs"));
    penX = rowTop = rowHeight = 0;
  }
  sheets.back()->Write(window, penX, rowTop, width, pixels);
  const Vec2 corner{static_cast<float>(penX), static_cast<float>(rowTop)};
  penX += width;
  rowHeight = std::max(rowHeight, height);
  return {sheets.back().get(), {corner, corner + Vec2{static_cast<float>(width), static_cast<float>(height)}}};
}

}  // namespace urchin
