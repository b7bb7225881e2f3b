#pragma once

#include "engine/scene/Component.h"

namespace urchin {

/// A home button that counts what waits behind it, and whose picture comes alive while anything does.
class BadgeButton : public Component {
 public:
  /// A count too large for the badge shows as 9.
  void SetCount(int count);
  /// One more than the badge shows.
  void Raise() { SetCount(shown + 1); }
  /// Draws the eye to the button.
  void Highlight() const;

 private:
  int shown = 0;
};

}  // namespace urchin
