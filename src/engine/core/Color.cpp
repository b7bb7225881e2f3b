/*
 * Turns colour text into channels by way of one 32-bit number, red in the top byte and alpha in
 * the lowest.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cstdint>
#include <utility>

namespace urchin {

std::optional<Color> Color::Parse(std::string_view text) {
  static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"white", "#ffffff"}, {"black", "#000000"}, {"red", "#f0402f"},    {"yellow", "#ffe23d"}, {"green", "#2fae4e"},
      {"blue", "#3b7cf0"},  {"cyan", "#5fe3f0"},  {"orange", "#ff9a2e"}, {"grey", "#8a8496"},   {"clear", "#ffffff00"},
  };
  for (const auto& [name, code] : kNames) {
    if (text == name) text = code;
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing must reach the end, so a stray character anywhere rejects the text.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Opaque alpha is appended: "#ff9a2e" becomes 0xff9a2eff, whose green byte 0x9a gives 154 / 255,
  // about 0.6.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace urchin
