#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"

namespace urchin {

/// Calls back on raw pointer events. Listeners that need the finger's place ask Input::Finger.
class EventTrigger : public PointerHandler {
 public:
  struct Entry {
    PointerEvent eventID;
    Event callback;
  };

  static void Bind(Binder<EventTrigger>& bind);

  std::shared_ptr<Entry> Add(PointerEvent event, Action listener);

  bool Handles(PointerEvent event) const override;
  void OnPointer(PointerEvent event, const Pointer& pointer) override;

  std::vector<std::shared_ptr<Entry>> triggers;

 private:
  void OnCreate() override;

  // Set by templates; they become entries on creation.
  std::vector<Action> onEnter, onExit, onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag;
};

}  // namespace urchin
