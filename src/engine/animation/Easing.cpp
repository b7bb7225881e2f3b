/*
 * Keeps each curve only as its ease-in form and derives the out and in-out forms by mirroring it
 * when evaluated. Named picks the function and side from the text, and the call operator applies
 * them.
 */
#include "engine/animation/Easing.h"

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/core/Geometry.h"

namespace urchin {
namespace {

// Four parabolas over mirrored time, of which the lowest applies, so no range tests are needed. At
// p = 1, t is 0, the first arc is 0 and the result 1.
float Bounce(float p) {
  const auto arc = [t = 1 - p](float centre, float floor) { return 7.5625f * (t - centre) * (t - centre) + floor; };
  return 1 -
         std::min({arc(0, 0), arc(1.5f / 2.75f, 0.75f), arc(2.25f / 2.75f, 0.9375f), arc(2.625f / 2.75f, 0.984375f)});
}

constexpr std::pair<std::string_view, float (*)(float)> kShapes[] = {
    {"Sine", [](float p) { return 1 - std::cos(Radians(90 * p)); }},
    {"Quad", [](float p) { return p * p; }},
    {"Cubic", [](float p) { return p * p * p; }},
    {"Quint", [](float p) { return p * p * p * p * p; }},
    {"Circ", [](float p) { return 1 - std::sqrt(1 - p * p); }},
    {"Back", [](float p) { return p * p * (2.70158f * p - 1.70158f); }},
    {"Elastic", [](float p) { return -std::exp2(10 * p - 10) * std::sin(Radians(120 * (10 * p - 10.75f))); }},
    {"Bounce", Bounce},
};

}  // namespace

Easing Easing::Named(std::string_view name) {
  if (name == "linear") return {};
  // Can stay 0 throughout, since the call operator itself returns 1 at the end.
  if (name == "step") return {[](float) { return 0.f; }};
  for (const auto& [shape, easeIn] : kShapes) {
    if (!name.ends_with(shape)) continue;
    const std::string_view prefix = name.substr(0, name.size() - shape.size());
    if (prefix == "easeIn") return {easeIn, Side::In};
    if (prefix == "easeOut") return {easeIn, Side::Out};
    if (prefix == "easeInOut") return {easeIn, Side::InOut};
  }
  throw Error(fmt::format("\"{}\" is no easing curve", name));
}

float Easing::operator()(float progress) const {
  // The ends are exactly 0 and 1 for every curve, and progress outside them is clamped. Between
  // them, Back and Elastic may leave that range.
  if (!easeIn || progress <= 0 || progress >= 1) return std::clamp(progress, 0.f, 1.f);
  if (side == Side::In) return easeIn(progress);
  if (side == Side::Out) return 1 - easeIn(1 - progress);
  // Each half is a scaled ease-in: with Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
  return progress < 0.5f ? easeIn(2 * progress) / 2 : 1 - easeIn(2 - 2 * progress) / 2;
}

void ReadValue(std::string_view text, Easing& value) { value = Easing::Named(text); }

}  // namespace urchin
