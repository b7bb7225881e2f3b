#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace urchin {

/// What stays the same when a node gets a new parent.
enum class Keep { LocalPlacement, WorldPlacement };

/// One object of the scene tree. It owns its children and components; everyone else holds a Ref.
class Node : public Object {
 public:
  explicit Node(std::string name);
  ~Node() override;
  /// How many nodes there are, in the tree or apart from it.
  static int LiveCount();

  std::string name;
  Vec2 position;  ///< Of this node's pivot, from the parent's pivot.
  Vec2 scale{1, 1};
  float rotation = 0;  ///< In degrees, anticlockwise.
  Vec2 size;           ///< Zero for a node without a rectangle.
  Vec2 pivot{0.5f, 0.5f};

  Rect LocalRect() const { return {-(size * pivot), size - size * pivot}; }
  Transform LocalTransform() const { return Transform::Of(position, scale, rotation); }
  /// From this node's space to the canvas.
  Transform WorldTransform() const;
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 point);
  /// A point of the canvas in this node's space.
  Vec2 ToLocal(Vec2 point) const { return WorldTransform().Inverse().Apply(point); }

  bool IsActive() const { return isActive; }
  bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
  void SetActive(bool active);

  /// Takes effect at the end of the frame; from now on the node and its descendants take no input.
  void Destroy();
  void DestroyChildren();
  /// Marked for destruction, itself or through an ancestor.
  bool IsDoomed() const { return isMarked || (parent && parent->IsDoomed()); }
  bool IsMarked() const { return isMarked; }
  /// Lets the top-level node that holds this one survive scene changes.
  void MakePersistent();

  Node* Parent() const { return parent; }
  /// Back to front.
  const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const;
  Node& AddChild(std::string childName);
  /// Makes this node the last child of `newParent`.
  void SetParent(Node& newParent, Keep keep = Keep::LocalPlacement);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToFront() { SetSiblingIndex(parent->ChildCount() - 1); }
  /// True also for the node itself.
  bool IsWithin(const Node& ancestor) const;
  std::string Path() const;

  /// By names joined with "/"; ".." is the parent and "." the node itself. Passes over children marked for destruction.
  Node* TryFind(std::string_view path);
  Node& Find(std::string_view path);
  template <class T>
  T& Find(std::string_view path) {
    return Find(path).Get<T>();
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  template <class T>
  T* TryGet() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& Get() const {
    T* component = TryGet<T>();
    if (!component) ThrowMissing(typeid(T));
    return *component;
  }
  template <class T>
  T& Add() {
    return static_cast<T&>(Attach(std::make_unique<T>()));
  }
  template <class T>
  T& GetOrAdd() {
    T* component = TryGet<T>();
    return component ? *component : Add<T>();
  }
  Component& Attach(std::unique_ptr<Component> component);

  /// Takes in a tree that was built apart, and runs its creation hooks.
  Node& Adopt(std::unique_ptr<Node> child);

 private:
  friend class SceneTree;

  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);

  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  bool isActive = true;
  bool isActiveInHierarchy = false;
  bool isMarked = false;
  bool isPersistent = false;
};

/// Builds a template as the last child of `parent`. The creation hooks have run when it returns.
Node& Instantiate(const Prefab& prefab, Node& parent);

/// The same, giving the component of the template's root.
template <class T>
T& Instantiate(const Prefab& prefab, Node& parent) {
  return Instantiate(prefab, parent).Get<T>();
}

}  // namespace urchin
