#pragma once

#include "engine/scene/Component.h"

namespace urchin {

/// Lies over the field during the viper boost, with its own music and a stream of snakes.
class MamushiFilter : public Component {
 private:
  static constexpr int frequency = 5;  // Frames without a snake between two with one.

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void ShowMamushiEffect();

  int count = frequency;
};

}  // namespace urchin
