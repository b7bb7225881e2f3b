#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace urchin {

/// A text broken into lines, in canvas units and without regard to any window.
struct TextLayout {
  struct Style {
    float size = 0;
    float lineSpacing = 1;      ///< A line's height as a multiple of its largest size.
    float zoom = 1;             ///< Scales the size and that of every size tag.
    bool isRich = true;         ///< Reads <color>, <size>, <b> and <i> tags.
    bool keepsPhrases = false;  ///< Breaks between phrases, unless that takes more lines.
    /// The letters from this byte of the text on are underlined, as a desktop marks what an input method composes.
    size_t underlinedFrom = std::string_view::npos;
  };
  struct Letter {
    char32_t character;
    float size;
    std::optional<Color> color;
    bool isBold;
    bool isItalic;
    float advance = 0;
    float x = 0;  ///< From the start of its line.
    bool isUnderlined = false;
  };
  struct Line {
    size_t first;
    size_t end;
    float width;
    float baseline;  ///< Below the top of the text.
  };

  /// Lines break at "\n" and before they grow wider than `maxWidth`, by the rules of Japanese typesetting.
  static TextLayout Of(std::string_view text, const Style& style, float maxWidth);

  std::vector<Letter> letters;
  std::vector<Line> lines;
  Vec2 size;
};

}  // namespace urchin
