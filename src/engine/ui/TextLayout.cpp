#include "engine/ui/TextLayout.h"

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/render/Font.h"

namespace urchin {
namespace {

using Letter = TextLayout::Letter;

constexpr std::u32string_view kNeverStartsLine =
    U"。、，．！？ー〜～…‥・：；）」』】〉》］｝”’ぁぃぅぇぉっゃゅょァィゥェォッャュョ々♪!?,.:;)]}% ";
constexpr std::u32string_view kNeverEndsLine = U"（「『【〈《［｛“‘([{";
constexpr float kAscent = 0.88f;  // Of the square that an ideograph fills.
constexpr float kSlack = 0.01f;
constexpr int kMaxSize = 500;

/// The tags that are open at some point of a text.
class Markup {
 public:
  /// Takes a tag off the front of `text`, if one is there.
  bool Take(std::string_view& text) {
    const size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

  Letter Dress(char32_t character, const TextLayout::Style& style) const {
    const float size = sizes.empty() ? style.size : sizes.back();
    return {character, std::max(std::round(size * style.zoom), 1.f),
            colors.empty() ? std::nullopt : std::optional(colors.back()), isBold, isItalic};
  }

 private:
  bool Apply(std::string_view tag) {
    if (tag == "b" || tag == "/b") {
      isBold = tag == "b";
    } else if (tag == "i" || tag == "/i") {
      isItalic = tag == "i";
    } else if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
    } else if (tag == "/size") {
      if (!sizes.empty()) sizes.pop_back();
    } else if (const auto color = tag.starts_with("color=") ? Color::Parse(tag.substr(6)) : std::nullopt) {
      colors.push_back(*color);
    } else if (const auto size = tag.starts_with("size=") ? ParseNumber<int>(tag.substr(5)) : std::nullopt) {
      sizes.push_back(static_cast<float>(std::clamp(*size, 1, kMaxSize)));
    } else {
      return false;
    }
    return true;
  }

  std::vector<Color> colors;
  std::vector<float> sizes;
  bool isBold = false;
  bool isItalic = false;
};

std::vector<Letter> ReadLetters(std::string_view text, const TextLayout::Style& style) {
  Font& font = Font::Instance();
  Markup markup;
  std::vector<Letter> letters;
  while (!text.empty()) {
    if (style.isRich && markup.Take(text)) continue;
    const char32_t character = TakeCharacter(text);
    if (character < U' ' && character != U'\n') continue;
    Letter& letter = letters.emplace_back(markup.Dress(character, style));
    if (character != U'\n') letter.advance = font.Advance(character) * letter.size;
  }
  return letters;
}

bool CanBreakBetween(char32_t before, char32_t after) {
  const auto isInWord = [](char32_t character) { return character > U' ' && character < 0x7f; };
  return kNeverStartsLine.find(after) == std::u32string_view::npos &&
         kNeverEndsLine.find(before) == std::u32string_view::npos && !(isInWord(before) && isInWord(after));
}

/// Where the line that starts at `first` ends.
size_t EndOfLine(const std::vector<Letter>& letters, size_t first, float maxWidth) {
  float width = 0;
  size_t end = first;
  for (; end < letters.size() && letters[end].character != U'\n'; ++end) {
    width += letters[end].advance;
    if (width <= maxWidth + kSlack || end == first) continue;
    for (size_t at = end; at > first; --at) {
      if (CanBreakBetween(letters[at - 1].character, letters[at].character)) return at;
    }
    break;
  }
  return end;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const Style& style, float maxWidth) {
  TextLayout layout{ReadLetters(text, style)};
  std::vector<Letter>& letters = layout.letters;
  for (size_t first = 0; first < letters.size();) {
    const size_t end = EndOfLine(letters, first, maxWidth);
    float width = 0;
    float tallest = letters[first].size;
    for (size_t i = first; i < end; ++i) {
      letters[i].x = width;
      width += letters[i].advance;
      tallest = std::max(tallest, letters[i].size);
    }
    const float height = tallest * style.lineSpacing;
    layout.lines.push_back({first, end, width, layout.size.y + (height - tallest) / 2 + tallest * kAscent});
    layout.size = {std::max(layout.size.x, width), layout.size.y + height};
    first = end < letters.size() && letters[end].character == U'\n' ? end + 1 : end;
  }
  return layout;
}

}  // namespace urchin
