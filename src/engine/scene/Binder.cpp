/*
 * Registers component classes by name and turns the text of template attributes into nodes and
 * actions. Static ComponentType objects enter a shared registry as they are constructed; Named
 * looks them up there and has each describe its fields and handlers on first use. Scope::Handler
 * then goes from the text to the type, to the nearest component of that type, to the bound action.
 */
#include "engine/scene/Binder.h"

#include <fmt/format.h>

#include "engine/core/Error.h"

namespace urchin {
namespace {

// A function-local static exists from its first use, so types in different source files can
// register during static initialisation in any order.
std::map<std::string_view, ComponentType*>& Registry() {
  static std::map<std::string_view, ComponentType*> types;
  return types;
}

Component* OnNode(const Node& node, const ComponentType& type) {
  const auto found = std::ranges::find(node.Components(), &type, [](const auto& own) { return own->Type(); });
  return found == node.Components().end() ? nullptr : found->get();
}

Component* InTree(const Node& node, const ComponentType& type) {
  if (Component* own = OnNode(node, type)) return own;
  for (const auto& child : node.Children()) {
    if (Component* found = InTree(*child, type)) return found;
  }
  return nullptr;
}

/// On the node or its ancestors first, and then in the ever larger trees around it.
Component* Nearest(const Node& node, const ComponentType& type) {
  // The whole climb with OnNode comes before any InTree search, so a match on the grandparent wins
  // over one on a child.
  for (const auto search : {OnNode, InTree}) {
    for (const Node* around = &node; around; around = around->Parent()) {
      if (Component* found = search(*around, type)) return found;
    }
  }
  return nullptr;
}

}  // namespace

Node& Scope::Resolve(std::string_view path) const {
  // Find("") would look for a child with an empty name, so the bare root needs a case of its own.
  if (path == "/") return root;
  return path.starts_with('/') ? root.Find(path.substr(1)) : node.Find(path);
}

Action Scope::Handler(std::string_view call) const {
  std::string_view argument;
  // "Door.Open(3)" gives the argument "3" and leaves "Door.Open" as the call.
  if (const size_t bracket = call.find('('); bracket != std::string_view::npos && call.ends_with(')')) {
    argument = call.substr(bracket + 1, call.size() - bracket - 2);
    call = call.substr(0, bracket);
  }
  const size_t dot = call.find('.');
  const ComponentType& type = ComponentType::Named(call.substr(0, dot));
  const auto handler = type.handlers.find(call.substr(dot + 1));
  if (handler == type.handlers.end()) throw Error(fmt::format("unknown handler \"{}\"", call));
  Component* target = Nearest(node, type);
  if (!target) throw Error(fmt::format("the template has no {} for \"{}\"", type.name, call));
  return handler->second(*target, argument);
}

ComponentType::ComponentType(const char* name, Factory factory, void (*describe)(ComponentType&)) noexcept
    : name(name), factory(factory), describe(describe) {
  Registry()[name] = this;
}

const ComponentType& ComponentType::Named(std::string_view name) {
  const auto found = Registry().find(name);
  if (found == Registry().end()) throw Error(fmt::format("unknown component \"{}\"", name));
  ComponentType& type = *found->second;
  // The pointer is cleared before the call, so the description runs once even if it leads back
  // here.
  if (type.describe) std::exchange(type.describe, nullptr)(type);
  return type;
}

std::unique_ptr<Component> ComponentType::Create() const {
  std::unique_ptr<Component> component = factory();
  component->componentType = this;
  return component;
}

void ReadField(std::string_view text, const Scope& scope, Event& field) {
  for (const std::string_view call : Words(text)) field.BindFromTemplate(scope.Handler(call));
}

void ThrowUnknownChoice(std::string_view text) { throw Error(fmt::format("\"{}\" is none of the choices", text)); }

void ExpectNoArgument(std::string_view argument) {
  if (!argument.empty()) throw Error(fmt::format("the handler takes no argument, but got \"{}\"", argument));
}

}  // namespace urchin
