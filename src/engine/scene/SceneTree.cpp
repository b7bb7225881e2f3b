/*
 * Runs the scene tree frame by frame. RunFrame passes over the live components once per kind of
 * hook, resumes routines between updates and animation, and then carries out the queued
 * destruction and any scene change before layout. Destruction is split into retiring, which runs
 * hooks, and detaching, which frees the objects, so hooks still find the rest of a doomed tree.
 */
#include "engine/scene/SceneTree.h"

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/render/Canvas.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/ui/RawImage.h"

namespace urchin {

// The root has no parent, so SpreadActivity could never make it active.
SceneTree::SceneTree() { root.isActiveInHierarchy = true; }

// Like the end of a process, this runs no hooks. Routines go first because their locals may refer to nodes.
SceneTree::~SceneTree() { scheduler.Clear(); }

std::vector<Node*> SceneTree::Layers() const {
  std::vector<Node*> layers;
  layers.reserve(root.children.size());
  for (const auto& child : root.children) layers.push_back(child.get());
  // Layers without a Canvas count as 0, and equal orders keep their place among the children:
  // orders 5, none, 0 become none, 0, 5.
  std::ranges::stable_sort(layers, {}, [](const Node* layer) {
    const Canvas* canvas = layer->TryGet<Canvas>();
    return canvas ? canvas->order : 0;
  });
  return layers;
}

template <class Hook>
void SceneTree::ForEachLive(std::string_view where, Hook hook) {
  // By index: hooks create components.
  for (size_t i = 0; i < created.size(); ++i) {
    Component* component = created[i].get();
    if (component && component->isLiveNow) Guarded(where, [&] { hook(*component); });
  }
}

void SceneTree::RunFrame() {
  ForEachLive("a first-frame hook", [](Component& component) {
    if (!std::exchange(component.wasStarted, true)) component.OnStart();
  });
  ForEachLive("an update", [](Component& component) {
    // A component created during this pass has not started yet, so its first update waits for the
    // next frame.
    if (component.wasStarted) component.OnUpdate();
  });
  scheduler.ResumeDue();
  ForEachLive("an animation", [](Component& component) { component.OnAnimate(); });
  FlushDestruction();
  // The request is cleared before the switch, so one made by a hook meanwhile is kept for the next
  // frame.
  if (nextScene) Guarded("a scene change", [this] { SwitchScene(*std::exchange(nextScene, std::nullopt)); });
  scheduler.Sweep();
  ForEachLive("the layout", [](Component& component) { component.OnLayout(); });
}

void SceneTree::NotifyPause(bool isPaused) {
  ForEachLive("a pause hook", [isPaused](Component& component) { component.OnPause(isPaused); });
}

void SceneTree::FlushDestruction() {
  // Destruction hooks may doom more.
  while (!doomedNodes.empty() || !doomedComponents.empty()) {
    // The lists are swapped out, so whatever the hooks doom lands in fresh lists and gets the next
    // pass.
    const std::vector<Ref<Node>> nodes = std::exchange(doomedNodes, {});
    const std::vector<Ref<Component>> components = std::exchange(doomedComponents, {});
    for (const Ref<Node>& node : nodes) {
      if (node) Retire(*node);
    }
    for (const Ref<Component>& component : components) {
      if (!component) continue;
      component->Retire();
      std::erase_if(component->node().components,
                    [doomed = component.get()](const auto& candidate) { return candidate.get() == doomed; });
    }
    for (const Ref<Node>& node : nodes) {
      // Dropping the returned pointer frees the whole subtree. A doomed node inside it is gone by
      // its own turn, which is why the Ref is tested again.
      if (node) node->Detach();
    }
    std::erase(created, nullptr);
  }
}

void SceneTree::Retire(Node& node) {
  // By index, because a destruction hook may still add components or children.
  for (size_t i = 0; i < node.components.size(); ++i) node.components[i]->Retire();
  for (size_t i = 0; i < node.children.size(); ++i) Retire(*node.children[i]);
}

void SceneTree::SwitchScene(const std::string& name) {
  const Prefab scene = Resources::Instance().LoadPrefab("Scenes/" + name);
  if (!scene) throw Error(fmt::format("unknown scene \"{}\"", name));
  // Built before anything is destroyed, so a scene that fails to load or build leaves the current
  // one in place.
  const std::unique_ptr<Node> built = BuildTree(*scene);

  for (const auto& child : root.children) {
    if (!child->isPersistent) child->Destroy();
  }
  std::erase_if(unloadListeners, [](const auto& listener) { return !listener; });
  // Listeners are called from a copy, so they may change the list, and they get the name of the
  // scene being left.
  for (const auto& listener : std::vector(unloadListeners)) Guarded("a scene change", [&] { listener(sceneName); });
  FlushDestruction();

  // Every object of the scene is in place before the first creation hook looks for another.
  sceneName = name;
  std::vector<Component*> affected;
  std::vector<const Node*> placed;
  for (std::unique_ptr<Node>& child : built->children) {
    Node& node = *root.children.emplace_back(std::move(child));
    node.parent = &root;
    node.SpreadActivity(affected);
    placed.push_back(&node);
  }
  for (Component* component : affected) component->Refresh();
  // Its pictures decode side by side on worker threads, not one after another as its first frame draws them.
  for (const Node* node : placed) PrefetchPictures(*node);
  // Removes what the creation hooks doomed; until here the pointers in `placed` had to stay valid.
  FlushDestruction();
}

}  // namespace urchin
