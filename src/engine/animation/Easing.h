#pragma once

#include <string_view>

namespace urchin {

/// Maps progress from 0 to 1 onto the share of the way covered.
struct Easing {
  /// "linear", "step", or "easeIn", "easeOut" or "easeInOut" followed by Sine, Quad, Cubic, Quint, Circ, Back, Elastic
  /// or Bounce. Throws for any other name.
  static Easing Named(std::string_view name);

  float operator()(float progress) const;

  enum class Side { In, Out, InOut };
  float (*easeIn)(float) = nullptr;  ///< Null is linear.
  Side side = Side::In;
};

void ReadValue(std::string_view text, Easing& value);

}  // namespace urchin
