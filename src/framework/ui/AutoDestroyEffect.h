#pragma once

#include "engine/animation/Particles.h"

namespace urchin {

/// Destroys its node once the node's Particles have died down.
class AutoDestroyEffect : public Component {
 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<Particles> particle;
};

}  // namespace urchin
