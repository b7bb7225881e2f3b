/*
 * Turns a string with tags into placed letters in three passes: ReadLetters strips the tags and
 * gives each letter its look and advance, BreakLines cuts the list into lines, and Of adds
 * positions, baselines and the total size. Lines are index ranges over the one list of letters. A
 * newline stays in that list but lies in no line's range.
 */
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
constexpr std::u32string_view kEndsClause = U"。、！？…　 ";
constexpr float kAscent = 0.88f;  // Of the square that an ideograph fills.
// Absorbs rounding, so that text given exactly its measured width does not wrap.
constexpr float kSlack = 0.01f;
constexpr int kMaxSize = 500;

/// The tags that are open at some point of a text.
class Markup {
 public:
  /// Takes a tag off the front of `text`, if one is there.
  bool Take(std::string_view& text) {
    const size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
    // An unknown tag stays in the text and is shown as written, such as "<3>".
    if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

  Letter Dress(char32_t character, const TextLayout::Style& style) const {
    const float size = sizes.empty() ? style.size : sizes.back();
    // Sizes are rounded to whole units after the zoom, and never fall below 1.
    return {character, std::max(std::round(size * style.zoom), 1.f),
            colors.empty() ? std::nullopt : std::optional(colors.back()), isBold, isItalic};
  }

 private:
  bool Apply(std::string_view tag) {
    // Bold and italic are plain switches, so one closing tag ends any number of opening ones.
    // Colours and sizes are stacks, where a closing tag returns to the value before.
    if (tag == "b" || tag == "/b") {
      isBold = tag == "b";
    } else if (tag == "i" || tag == "/i") {
      isItalic = tag == "i";
    } else if (tag == "/color") {
      // A closing tag too many is dropped without effect.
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
  const size_t length = text.size();
  while (!text.empty()) {
    if (style.isRich && markup.Take(text)) continue;
    // What has been consumed so far is the byte offset, tags included: in "<b>ab" the "a" is at 3.
    // It has to be read before TakeCharacter shortens the text.
    const bool isUnderlined = length - text.size() >= style.underlinedFrom;
    const char32_t character = TakeCharacter(text);
    if ((character < U' ' && character != U'\n') || IsInvisible(character)) continue;
    Letter& letter = letters.emplace_back(markup.Dress(character, style));
    letter.isUnderlined = isUnderlined;
    // A newline keeps an advance of 0 but has a size, which gives an empty line its height.
    if (character != U'\n') letter.advance = font.Advance(character) * letter.size;
  }
  return letters;
}

bool CanBreakBetween(char32_t before, char32_t after) {
  const auto isInWord = [](char32_t character) { return character > U' ' && character < 0x7f; };
  // Two ASCII characters part only after a space, so "ab cd" can break before the "c" and nowhere
  // else.
  return kNeverStartsLine.find(after) == std::u32string_view::npos &&
         kNeverEndsLine.find(before) == std::u32string_view::npos && !(isInWord(before) && isInWord(after));
}

/// A guess: a phrase ends with punctuation, or where its hiragana give way to the next word.
bool EndsPhrase(char32_t before, char32_t after) {
  const auto isHiragana = [](char32_t character) { return character >= U'ぁ' && character <= U'ゖ'; };
  const bool isHonorific = before == U'お' || before == U'ご';
  // In "食べる人" a phrase ends after "る". An honorific "お" or "ご" clings to the word it opens, while
  // the particle "を" ends a phrase even before more hiragana.
  return kEndsClause.find(before) != std::u32string_view::npos ||
         (isHiragana(before) && !isHiragana(after) && !isHonorific) || (before == U'を' && isHiragana(after));
}

/// Where the line that starts at `first` ends.
size_t EndOfLine(const std::vector<Letter>& letters, size_t first, float maxWidth, bool keepsPhrases) {
  float width = 0;
  size_t end = first;
  for (; end < letters.size() && letters[end].character != U'\n'; ++end) {
    width += letters[end].advance;
    // The first letter is accepted however wide it is; otherwise the line would be empty and
    // BreakLines would never advance.
    if (width <= maxWidth + kSlack || end == first) continue;
    // The first round may insist on the end of a phrase and the second takes any permitted place.
    // If neither finds one, the line is cut before the letter that overflowed.
    for (const bool wantsPhraseEnd : {keepsPhrases, false}) {
      // Searches back from the overflow for the longest line: with letters 10 wide and a limit of
      // 35, the fourth overflows and the places after 3, 2 and 1 letters are tried.
      for (size_t at = end; at > first; --at) {
        const char32_t before = letters[at - 1].character;
        const char32_t after = letters[at].character;
        if (CanBreakBetween(before, after) && (!wantsPhraseEnd || EndsPhrase(before, after))) return at;
      }
    }
    break;
  }
  return end;
}

std::vector<TextLayout::Line> BreakLines(const std::vector<Letter>& letters, float maxWidth, bool keepsPhrases) {
  std::vector<TextLayout::Line> lines;
  for (size_t first = 0; first < letters.size();) {
    const size_t end = EndOfLine(letters, first, maxWidth, keepsPhrases);
    lines.push_back({first, end});
    // The newline is skipped here, so one at the very end of the text adds no empty line after it.
    first = end < letters.size() && letters[end].character == U'\n' ? end + 1 : end;
  }
  return lines;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const Style& style, float maxWidth) {
  TextLayout layout{ReadLetters(text, style)};
  std::vector<Letter>& letters = layout.letters;
  layout.lines = BreakLines(letters, maxWidth, false);
  if (style.keepsPhrases && layout.lines.size() > 1) {
    std::vector<Line> phrased = BreakLines(letters, maxWidth, true);
    // Phrases are kept only if they cost no extra line.
    if (phrased.size() == layout.lines.size()) layout.lines = std::move(phrased);
  }
  for (Line& line : layout.lines) {
    // For an empty line this reads the newline itself, which exists because `first` is always
    // within the list.
    float tallest = letters[line.first].size;
    for (size_t i = line.first; i < line.end; ++i) {
      letters[i].x = line.width;
      line.width += letters[i].advance;
      tallest = std::max(tallest, letters[i].size);
    }
    const float height = tallest * style.lineSpacing;
    // The spacing is split evenly above and below: a first line of size 20 at 1.5 is 30 high, with
    // its baseline at 5 + 17.6 = 22.6.
    line.baseline = layout.size.y + (height - tallest) / 2 + tallest * kAscent;
    layout.size = {std::max(layout.size.x, line.width), layout.size.y + height};
  }
  return layout;
}

}  // namespace urchin
