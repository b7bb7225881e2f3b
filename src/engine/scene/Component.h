#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/storage/Resources.h"

namespace urchin {

class ComponentType;
class Node;
class Painter;
class PointerHandler;
struct DrawState;
template <class T>
class Binder;

/// Behaviour on a node. A class that templates may name ends its source file with URCHIN_COMPONENT(Name) and says in
/// a static Bind what they may set and call.
class Component : public Object {
 public:
  Node& node() const { return *owner; }
  /// Null for a component that code added.
  const ComponentType* Type() const { return componentType; }

  bool IsEnabled() const { return isSwitchedOn; }
  /// A disabled component gets no per-frame hooks, draws nothing and takes no input.
  void SetEnabled(bool enabled);
  /// Enabled, and on a node that is active in the hierarchy.
  bool IsLive() const { return isLiveNow; }

  /// Removes this component, and not its node, at the end of the frame.
  void DestroyComponent();

  /// Runs the routine up to its first wait. It goes on, also while the node is inactive, until it ends or this
  /// component is destroyed.
  RoutineHandle StartRoutine(Routine routine);
  /// Calls `action` after that much game time, unless this component is destroyed first.
  RoutineHandle CallAfter(float seconds, Action action);

  /// Changes how this node and its descendants are drawn and hit.
  virtual void Shade(DrawState&) const {}
  virtual void Draw(Painter&, const DrawState&) {}
  virtual PointerHandler* AsPointerHandler() { return nullptr; }

 protected:
  /// Inside Instantiate, once all fields are resolved; for an inactive node, when it first becomes active.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Before the first update.
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  /// After the frame's updates and routines.
  virtual void OnAnimate() {}
  /// After the frame's destruction, before drawing.
  virtual void OnLayout() {}
  /// The application was paused or resumed.
  virtual void OnPause(bool /*isPaused*/) {}
  virtual void OnDisable() {}
  /// At the end of the frame, while the rest of the doomed tree still exists. Only if OnCreate ran.
  virtual void OnDestroy() {}

 private:
  friend class ComponentType;
  friend class Node;
  friend class SceneTree;

  /// Runs the creation, enable or disable hooks that the node's state now calls for.
  void Refresh();
  void Retire();

  Node* owner = nullptr;
  const ComponentType* componentType = nullptr;
  bool isSwitchedOn = true;
  bool isLiveNow = false;
  bool wasCreated = false;
  bool wasStarted = false;
  bool wasRetired = false;
};

}  // namespace urchin
