#pragma once

#include <vector>

#include "engine/core/Delegate.h"

namespace urchin {

/// Something a control announces. The listeners that a template bound run first and cannot be removed.
class Event {
 public:
  void AddListener(Action listener) { listeners.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners.resize(boundCount); }
  void BindFromTemplate(Action listener) { listeners.insert(listeners.begin() + boundCount++, std::move(listener)); }

  void Invoke() const {
    // Over a copy: a listener may rebind the event.
    for (const Action& listener : std::vector(listeners)) listener();
  }

 private:
  std::vector<Action> listeners;
  int boundCount = 0;
};

}  // namespace urchin
