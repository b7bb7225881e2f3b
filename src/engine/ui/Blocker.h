#pragma once

#include "engine/ui/PointerHandler.h"

namespace urchin {

/// Keeps the finger from whatever lies behind its rectangle.
class Blocker : public PointerHandler {
 public:
  bool Handles(PointerEvent) const override { return false; }
  void OnPointer(PointerEvent, const Pointer&) override {}
};

}  // namespace urchin
