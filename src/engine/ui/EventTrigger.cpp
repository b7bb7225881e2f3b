/*
 * Keeps one list of shared entries, each pairing a pointer event with a callback, for listeners
 * from templates and from code alike. Creation moves the template's listeners into it; Handles
 * then answers from it which events the node takes, and OnPointer invokes the matching entries in
 * the order they were added.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(EventTrigger);

void EventTrigger::Bind(Binder<EventTrigger>& bind) {
  bind.Field("onEnter", &EventTrigger::onEnter)
      .Field("onExit", &EventTrigger::onExit)
      .Field("onDown", &EventTrigger::onDown)
      .Field("onUp", &EventTrigger::onUp)
      .Field("onClick", &EventTrigger::onClick)
      .Field("onBeginDrag", &EventTrigger::onBeginDrag)
      .Field("onDrag", &EventTrigger::onDrag)
      .Field("onEndDrag", &EventTrigger::onEndDrag);
}

void EventTrigger::OnCreate() {
  using enum PointerEvent;
  for (const auto& [event, listeners] : {std::pair{Enter, &onEnter},
                                         {Exit, &onExit},
                                         {Down, &onDown},
                                         {Up, &onUp},
                                         {Click, &onClick},
                                         {BeginDrag, &onBeginDrag},
                                         {Drag, &onDrag},
                                         {EndDrag, &onEndDrag}}) {
    for (Action& listener : std::exchange(*listeners, {})) Add(event, std::move(listener));
  }
}

std::shared_ptr<EventTrigger::Entry> EventTrigger::Add(PointerEvent event, Action listener) {
  auto entry = std::make_shared<Entry>(Entry{event, {}});
  entry->callback.AddListener(std::move(listener));
  return triggers.emplace_back(std::move(entry));
}

bool EventTrigger::Handles(PointerEvent event) const {
  // A release goes to the node that took the press, and the ends of a drag to the one that takes the drag.
  return std::ranges::any_of(triggers, [event](const auto& entry) {
    // With only an Up entry, Down is claimed too, yet OnPointer invokes nothing for it, as it
    // compares exactly.
    return entry->eventID == event || (event == PointerEvent::Down && entry->eventID == PointerEvent::Up) ||
           (event == PointerEvent::Drag && IsDragEvent(entry->eventID));
  });
}

void EventTrigger::OnPointer(PointerEvent event, const Pointer&) {
  // Walks a copy, because a callback may add or remove entries, which would invalidate iterators
  // into the live list. Entries added meanwhile wait for the next event.
  for (const auto& entry : std::vector(triggers)) {
    if (entry->eventID == event) entry->callback.Invoke();
  }
}

}  // namespace urchin
