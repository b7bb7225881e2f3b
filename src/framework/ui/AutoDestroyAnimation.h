#pragma once

#include "engine/scene/Component.h"

namespace urchin {

/// Destroys its node once the node's Animation has stopped.
class AutoDestroyAnimation : public Component {
 private:
  void OnUpdate() override;
};

}  // namespace urchin
