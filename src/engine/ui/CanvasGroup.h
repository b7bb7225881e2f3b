#pragma once

#include "engine/scene/Component.h"

namespace urchin {

/// Fades a node together with its descendants, and can let the finger pass through them all.
class CanvasGroup : public Component {
 public:
  static void Bind(Binder<CanvasGroup>& bind);

  void Shade(DrawState& state) const override;

  float alpha = 1;
  bool takesInput = true;  ///< When false, the finger passes through.
  bool reacts = true;      ///< When false, the targets still shield what is behind them but start nothing.
};

}  // namespace urchin
