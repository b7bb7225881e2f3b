#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace urchin {

/// Lets a template's clips and buttons play an effect: "SoundCue.Se(kirakira)".
class SoundCue : public Component {
 public:
  static void Bind(Binder<SoundCue>& bind);

  void Se(std::string_view key);
};

}  // namespace urchin
