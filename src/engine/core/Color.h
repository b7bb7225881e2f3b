/*
 * Holds a colour as four floats and combines colours channel by channel, alpha included. Nothing
 * here clamps, so results can leave the range of 0 to 1.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Geometry.h"

namespace urchin {

/// Channels run from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return Grey(0); }
  static constexpr Color Grey(float brightness) { return {brightness, brightness, brightness, 1}; }

  /// Reads "#rrggbb", "#rrggbbaa" or a common colour name such as "yellow".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Works as a tint: white changes nothing, and two alphas of 0.5 give 0.25.
  constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr bool operator==(const Color&) const = default;
};

// Progress outside 0 to 1 extrapolates beyond the two colours.
constexpr Color Lerp(const Color& from, const Color& to, float progress) {
  return {Lerp(from.r, to.r, progress), Lerp(from.g, to.g, progress), Lerp(from.b, to.b, progress),
          Lerp(from.a, to.a, progress)};
}

}  // namespace urchin
