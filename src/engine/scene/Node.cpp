/*
 * Keeps the scene tree's links, placement and activity consistent. Each node owns its children and
 * components, and a change of parent or active flag goes through RefreshActivity, which first
 * updates the flags of the subtree and then lets the affected components run their hooks. Destroy
 * only marks and queues a node; SceneTree later retires and detaches it.
 */
#include "engine/scene/Node.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneTree.h"

namespace urchin {
namespace {

int liveCount = 0;

}  // namespace

Node::Node(std::string name) : name(std::move(name)) { ++liveCount; }

Node::~Node() { --liveCount; }

int Node::LiveCount() { return liveCount; }

Transform Node::WorldTransform() const {
  // Worked out anew through all ancestors at each call, so nothing goes stale when a parent moves,
  // but the cost grows with depth.
  return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetWorldPosition(Vec2 point) { position = parent ? parent->ToLocal(point) : point; }

void Node::SetActive(bool active) {
  isActive = active;
  RefreshActivity();
}

void Node::RefreshActivity() {
  // Hooks run only once the whole subtree is consistent, because they may rearrange it.
  std::vector<Component*> affected;
  SpreadActivity(affected);
  for (Component* component : affected) component->Refresh();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
  // Without a parent this is false, so a tree built apart runs no hooks until it is adopted.
  const bool shouldBeActive = isActive && parent && parent->isActiveInHierarchy;
  // When this node's state stays the same, its descendants already agree with it and the walk can
  // stop.
  if (shouldBeActive == isActiveInHierarchy) return;
  isActiveInHierarchy = shouldBeActive;
  for (const auto& component : components) affected.push_back(component.get());
  for (const auto& child : children) child->SpreadActivity(affected);
}

void Node::Destroy() {
  if (!std::exchange(isMarked, true)) SceneTree::Instance().QueueDestruction(*this);
}

void Node::DestroyChildren() {
  for (const auto& child : children) child->Destroy();
}

void Node::MakePersistent() {
  // The climb ends at the child of the root, because SwitchScene checks isPersistent only at that
  // level.
  if (parent && parent->parent) return parent->MakePersistent();
  isPersistent = true;
}

Node& Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw Error(fmt::format("{} has no child number {}", Path(), index));
  return *children[index];
}

Node& Node::AddChild(std::string childName) { return Adopt(std::make_unique<Node>(std::move(childName))); }

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *children.emplace_back(std::move(child));
  adopted.parent = this;
  adopted.RefreshActivity();
  return adopted;
}

std::unique_ptr<Node> Node::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent->children.erase(place);
  parent = nullptr;
  return self;
}

void Node::SetParent(Node& newParent, Keep keep) {
  if (newParent.IsWithin(*this)) throw Error(fmt::format("{} cannot become its own descendant", Path()));
  if (keep == Keep::WorldPlacement) {
    // The local transform that gives the same world placement under the new parent is split into
    // its parts. With right (0, 2) and up (-3, 0) the rotation is 90 and the scale (2, 3); with up
    // (3, 0) the determinant is negative, so the mirroring goes into y and the scale is (2, -3).
    const Transform local = newParent.WorldTransform().Inverse() * WorldTransform();
    position = local.origin;
    rotation = std::atan2(local.right.y, local.right.x) / Radians(1);
    scale = {local.right.Length(), std::copysign(local.up.Length(), local.Determinant())};
  }
  // Detach leaves the activity flags alone, so a move between two active parents runs no enable or
  // disable hooks.
  newParent.Adopt(Detach());
}

int Node::SiblingIndex() const {
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  const auto from = parent->children.begin() + SiblingIndex();
  const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
  // The siblings in between shift by one and keep their order. In A B C D, moving A to 2 gives B C
  // A D, and moving D to 1 gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }

std::string Node::Path() const { return parent && !parent->name.empty() ? parent->Path() + "/" + name : name; }

Node* Node::TryFind(std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  Node* next = nullptr;
  // One step is taken per call: "../Panel/Icon" goes to the parent, which then looks for
  // "Panel/Icon".
  if (step == ".") {
    next = this;
  } else if (step == "..") {
    next = parent;
  } else {
    const auto found =
        std::ranges::find_if(children, [step](const auto& child) { return child->name == step && !child->isMarked; });
    if (found != children.end()) next = found->get();
  }
  return next && slash != std::string_view::npos ? next->TryFind(path.substr(slash + 1)) : next;
}

Node& Node::Find(std::string_view path) {
  Node* found = TryFind(path);
  if (!found) throw Error(fmt::format("{} has no child \"{}\"", Path(), path));
  return *found;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components.emplace_back(std::move(component));
  attached.owner = this;
  // Refresh reads the owner, so this must follow the assignment above.
  attached.Refresh();
  return attached;
}

void Node::ThrowMissing(const std::type_info& type) const {
  // The demangled name is allocated with malloc, hence std::free; it is null on failure, and then
  // the raw name is used.
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  throw Error(fmt::format("{} has no {}", Path(), readable ? readable.get() : type.name()));
}

}  // namespace urchin
