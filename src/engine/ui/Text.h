#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace urchin {

/// Rich text in its node's rectangle. Text that would not fit is drawn smaller, down to `minSize`.
class Text : public Graphic {
 public:
  enum class Align { Start, Centre, End };

  static void Bind(Binder<Text>& bind);

  void SetText(std::string value);
  /// Underlines the letters from this byte of the text on, or none (npos).
  void UnderlineFrom(size_t byte);
  const std::string& GetText() const { return text; }
  int FontSize() const { return fontSize; }
  void SetFontSize(int value);

  /// What the text needs at its full size: the width without wrapping, and the height at the rectangle's width.
  float PreferredWidth() const;
  float PreferredHeight() const;
  /// Makes the rectangle as tall as the text needs.
  void FitHeight();
  /// The text spills over its rectangle even at the smallest size.
  bool Overflows();
  /// The right end of the last line, at the middle of its height, in the node's space.
  Vec2 EndPosition();

  void Draw(Painter& painter, const DrawState& state) override;

  Color outlineColor = Color::Black();

 private:
  void OnLayout() override;
  TextLayout LayOut(int size, bool isWrapped) const;
  bool Fits(const TextLayout& candidate) const;
  const TextLayout& Fitted();
  Vec2 StartOf(const TextLayout::Line& line) const;
  void DrawLetters(Painter& painter, const DrawState& state, bool isOutline);

  std::string text;
  int fontSize = 28;
  int minSize = 20;
  float lineSpacing = 1.3f;
  float outline = 0;
  Align align = Align::Centre;
  Align verticalAlign = Align::Centre;
  bool wrap = true;
  bool rich = true;
  bool grows = false;  // The rectangle's height follows the text.
  size_t underlinedFrom = std::string::npos;

  TextLayout layout;
  Vec2 layoutSize;
  bool isStale = true;
};

}  // namespace urchin
