#pragma once

#include <string_view>

#include "engine/core/Geometry.h"

namespace urchin {

/// The sound and the flash of a finger hitting an enemy, or the entrusted god.
class TapBlow {
 public:
  /// The flash lands anywhere within `reach` of the screen's centre.
  static void Play(Vec2 reach);

 private:
  static std::string_view GetAtackSeStr();
};

}  // namespace urchin
