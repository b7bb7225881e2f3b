#pragma once

#include <string_view>

#include "engine/animation/ClipPlayer.h"

namespace urchin {

/// Plays clips on request. The first clip is the default, and starts by itself whenever the node becomes active.
/// A clip that ends leaves its last pose.
class Animation : public ClipPlayer {
 public:
  static void Bind(Binder<Animation>& bind);

  /// From the beginning, also when it is playing already.
  void Play() { Start(0); }
  void PlayClip(std::string_view name) { Start(IndexOf(name)); }
  void Stop() { Halt(); }

 private:
  void OnEnable() override;

  bool autoPlay = true;
};

}  // namespace urchin
