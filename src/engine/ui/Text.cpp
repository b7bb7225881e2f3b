/*
 * Lays out a string, shrinks it until it fits the node's rectangle, and draws it glyph by glyph.
 * SetText, UnderlineFrom and SetFontSize only mark the layout stale; Fitted() rebuilds it when it
 * is next needed and keeps it in `layout`. StartOf and DrawLetters read that member, so Fitted()
 * has to run before them. The preferred sizes bypass it and lay the text out anew at each call.
 */
#include "engine/ui/Text.h"

#include <limits>

#include "engine/render/Font.h"
#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"

namespace urchin {
namespace {

constexpr float kBoldSpread = 0.025f;  // Of the size.
constexpr float kItalicSlant = 0.2f;
constexpr float kTolerance = 0.5f;
// Of the size, below the baseline: clear of the letters and within the line.
constexpr float kUnderlineTop = 0.1f;
constexpr float kUnderlineBottom = 0.17f;

float Offset(Text::Align align, float room) {
  return align == Text::Align::Start ? 0 : align == Text::Align::Centre ? room / 2 : room;
}

}  // namespace

URCHIN_COMPONENT(Text);

void Text::Bind(Binder<Text>& bind) {
  using enum Align;
  bind.Inherit<Graphic>()
      .Field("text", &Text::text)
      .Field("size", &Text::fontSize)
      .Field("minSize", &Text::minSize)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("outline", &Text::outline)
      .Field("outlineColor", &Text::outlineColor)
      .Field("wrap", &Text::wrap)
      .Field("rich", &Text::rich)
      .Field("grows", &Text::grows)
      .Choice("align", &Text::align, {{"left", Start}, {"center", Centre}, {"right", End}})
      .Choice("valign", &Text::verticalAlign, {{"top", Start}, {"middle", Centre}, {"bottom", End}});
}

void Text::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  isStale = true;
}

void Text::UnderlineFrom(size_t byte) {
  if (byte == underlinedFrom) return;
  underlinedFrom = byte;
  isStale = true;
}

void Text::SetFontSize(int value) {
  fontSize = std::max(value, 1);
  isStale = true;
}

float Text::PreferredWidth() const { return LayOut(fontSize, false).size.x; }
float Text::PreferredHeight() const { return LayOut(fontSize, wrap).size.y; }
void Text::FitHeight() { node().size.y = PreferredHeight(); }
// Fitted() returns its last attempt even if that is still too large, so the result is tested once
// more.
bool Text::Overflows() { return !Fits(Fitted()); }

void Text::OnLayout() {
  if (!grows || (!isStale && layoutSize == node().size)) return;
  // The height comes first so that Fitted() records the grown rectangle in layoutSize; the other
  // way round, the next layout would find a mismatch and repeat the work.
  FitHeight();
  Fitted();
}

TextLayout Text::LayOut(int size, bool isWrapped) const {
  const auto full = static_cast<float>(fontSize);
  // A rectangle without width sets no limit, rather than breaking after every letter.
  const float maxWidth = isWrapped && node().size.x > 0 ? node().size.x : std::numeric_limits<float>::infinity();
  // Running text fills its lines; speech and captions read better in phrases.
  const bool keepsPhrases = align == Align::Centre || verticalAlign == Align::Centre;
  // The size is passed as a zoom so that size tags shrink along with the rest: trying 21 for a
  // text of 28 gives 0.75, and a tag of 40 comes out at 30.
  return TextLayout::Of(text, {full, lineSpacing, static_cast<float>(size) / full, rich, keepsPhrases, underlinedFrom},
                        maxWidth);
}

bool Text::Fits(const TextLayout& candidate) const {
  // Counting these as fitting keeps a node without a size at the full font size, and guards the
  // front() below.
  if (node().size == Vec2{} || candidate.lines.empty()) return true;
  // The spacing above the first line and below the last holds no ink.
  const float blank = candidate.letters.front().size * (lineSpacing - 1);
  return candidate.size.x <= node().size.x + kTolerance && candidate.size.y - blank <= node().size.y + kTolerance;
}

const TextLayout& Text::Fitted() {
  // The rectangle's size is part of the test because nothing marks the text stale when the node is
  // resized.
  if (!std::exchange(isStale, false) && layoutSize == node().size) return layout;
  layoutSize = node().size;
  layout = LayOut(fontSize, wrap);
  // Goes down one size at a time, since wrapping can change at each. From 28 to 20 that is up to 8
  // further layouts, and the last is kept whether it fits or not.
  for (int size = fontSize - 1; size >= minSize && !Fits(layout); --size) layout = LayOut(size, wrap);
  return layout;
}

Vec2 Text::StartOf(const TextLayout::Line& line) const {
  const Rect area = node().LocalRect();
  // Y grows upward, so this descends from the top edge. Text of height 60 centred in 100 starts 20
  // below it; text taller than the rectangle gives negative room and spills equally both ways.
  return {area.min.x + Offset(align, node().size.x - line.width),
          area.max.y - Offset(verticalAlign, node().size.y - layout.size.y) - line.baseline};
}

Vec2 Text::EndPosition() {
  // A line of no width gives the place where the first letter would start under the current
  // alignment.
  if (Fitted().lines.empty()) return {StartOf({}).x, node().LocalRect().Centre().y};
  const TextLayout::Line& last = layout.lines.back();
  // The layout puts the baseline 0.88 of the size below the letter's top, so its middle lies about
  // 3/8 above the baseline.
  return StartOf(last) + Vec2{last.width, layout.letters.back().size * 3 / 8};
}

void Text::Draw(Painter& painter, const DrawState& state) {
  const Rect area = node().LocalRect();
  // An empty rectangle says nothing about where the letters fall, so such text goes on to the test
  // of each letter.
  if (text.empty() || (!area.IsEmpty() && !state.transform.Bounds(area).Overlaps(state.clip))) return;
  Fitted();
  // The whole outline is drawn before any fill, or a letter's outline would cover its neighbour.
  if (outline > 0) DrawLetters(painter, state, true);
  DrawLetters(painter, state, false);
}

void Text::DrawLetters(Painter& painter, const DrawState& state, bool isOutline) {
  Font& font = Font::Instance();
  // Text that is neither scaled nor turned sits on the pixel grid, which keeps it sharp.
  const bool isUpright = state.transform.right == Vec2{1, 0} && state.transform.up == Vec2{0, 1};
  DrawState placed = state;
  for (const TextLayout::Line& line : layout.lines) {
    const Vec2 start = StartOf(line);
    for (size_t i = line.first; i < line.end; ++i) {
      const TextLayout::Letter& letter = layout.letters[i];
      // The slant leans about the baseline: a point 10 above it moves 2 to the right.
      placed.transform =
          state.transform * Transform{{1, 0}, {letter.isItalic ? kItalicSlant : 0, 1}, start + Vec2{letter.x, 0}};
      const Vec2 reach{2 * letter.size, 2 * letter.size};
      if (!placed.transform.Bounds({-reach, reach}).Overlaps(state.clip)) continue;
      if (isUpright) placed.transform.origin = painter.Snap(placed.transform.origin);

      // Bold widens both passes, so the outline keeps its thickness around a bold letter.
      const float spread = (isOutline ? outline : 0) + (letter.isBold ? letter.size * kBoldSpread : 0);
      const Font::Glyph& glyph = font.GlyphOf(letter.character, letter.size, spread);
      Color ink = isOutline ? outlineColor : letter.color.value_or(color);
      // A fill in the plain colour already carries this alpha; multiplying it into the others
      // makes the outline and tagged letters fade along with it.
      if (isOutline || letter.color) ink.a *= color.a;
      // A glyph may have no sheet, yet its underline is still drawn.
      if (glyph.sheet) painter.DrawPicture(placed, *glyph.sheet, glyph.source, glyph.target, ink);
      if (letter.isUnderlined && !isOutline) {
        const float left = start.x + letter.x;
        const Rect underline{{left, start.y - letter.size * kUnderlineBottom},
                             {left + letter.advance, start.y - letter.size * kUnderlineTop}};
        // Drawn with `state` rather than `placed`, so the line under italics is not slanted. Each
        // piece spans its letter's advance and meets the next.
        painter.FillRect(state, underline, ink);
      }
    }
  }
}

}  // namespace urchin
