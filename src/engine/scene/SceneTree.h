#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace urchin {

/// The one tree of nodes: the current scene and the persistent objects. Runs their hooks in the frame's order.
class SceneTree {
 public:
  SceneTree();
  ~SceneTree();

  /// The running engine's tree.
  static SceneTree& Instance();

  Node& Root() { return root; }
  /// The top-level nodes, back to front by the order of their Canvas.
  std::vector<Node*> Layers() const;
  Scheduler& Routines() { return scheduler; }

  /// At the end of the frame, replaces all that is not persistent with "Scenes/<name>".
  void LoadScene(std::string name) { nextScene = std::move(name); }
  const std::string& SceneName() const { return sceneName; }
  /// `listener` gets the scene's name each time one is unloaded, for as long as its owner lives.
  void WhenSceneUnloaded(Delegate<const std::string&> listener) { unloadListeners.push_back(std::move(listener)); }

  /// The first component of the type on an active node, in tree order.
  template <class T>
  T* FindFirst() {
    return FindFirst<T>(root);
  }

  /// The hooks of one frame, from the first-frame hooks to the layout.
  void RunFrame();
  void NotifyPause(bool isPaused);

 private:
  friend class Component;
  friend class Node;

  template <class T>
  static T* FindFirst(const Node& node) {
    if (!node.IsActiveInHierarchy()) return nullptr;
    if (T* own = node.TryGet<T>()) return own;
    for (const auto& child : node.Children()) {
      if (T* found = FindFirst<T>(*child)) return found;
    }
    return nullptr;
  }

  template <class Hook>
  void ForEachLive(std::string_view where, Hook hook);
  void Enlist(Component& component) { created.emplace_back(component); }
  void QueueDestruction(Node& node) { doomedNodes.emplace_back(node); }
  void QueueDestruction(Component& component) { doomedComponents.emplace_back(component); }
  void FlushDestruction();
  static void Retire(Node& node);
  void SwitchScene(const std::string& name);

  Node root{""};
  Scheduler scheduler;
  std::vector<Ref<Component>> created;
  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
  std::vector<Delegate<const std::string&>> unloadListeners;
  std::string sceneName;
  std::optional<std::string> nextScene;
};

}  // namespace urchin
