/*
 * Builds a tree of nodes from a template in two passes. BuildNode makes the nodes and components
 * and notes each component with its element; BindComponent then fills in their fields and nested
 * content. Binding waits until the whole tree exists, so that a field can refer to a node that
 * comes later in the template.
 */
#include "engine/scene/TreeBuilder.h"

#include <fmt/format.h>

#include "engine/scene/Binder.h"
#include "engine/scene/Element.h"

namespace urchin {
namespace {

// Holds references only, so the element tree must stay alive until the binding is done.
struct Unbound {
  Component& component;
  const Element& element;
};

void ReadNodeAttribute(const Attribute& attribute, Node& node) {
  const auto& [name, value, where] = attribute;
  // Already used when the node was made, so it is accepted here and skipped.
  if (name == "name") return;
  if (name == "pos") return ReadValue(value, node.position);
  if (name == "size") return ReadValue(value, node.size);
  if (name == "scale") return ReadValue(value, node.scale);
  if (name == "pivot") return ReadValue(value, node.pivot);
  if (name == "rotation") return ReadValue(value, node.rotation);
  if (name == "active") return node.SetActive(ValueOf<bool>(value));
  throw Error(fmt::format("a node has no attribute \"{}\"", name));
}

void BuildNode(const Element& element, Node& node, std::vector<Unbound>& unbound) {
  for (const Attribute& attribute : element.attributes) {
    attribute.where.Blame([&] { ReadNodeAttribute(attribute, node); });
  }
  for (const Element& child : element.children) {
    if (child.IsNode()) {
      BuildNode(child, node.AddChild(std::string(child.Value("name"))), unbound);
    } else {
      // The component is only created and noted here; its attributes are read in the second pass.
      child.where.Blame([&] { unbound.push_back({node.Attach(ComponentType::Named(child.tag).Create()), child}); });
    }
  }
}

void BindComponent(Component& component, const Element& element, Node& root) {
  const ComponentType& type = *component.Type();
  // Gives the readers both the component's own node and the root of the new tree to look things up
  // from.
  const Scope scope{component.node(), root};
  for (const Attribute& attribute : element.attributes) {
    attribute.where.Blame([&] {
      if (attribute.name == "enabled") return component.SetEnabled(ValueOf<bool>(attribute.value));
      const auto field = type.fields.find(attribute.name);
      if (field == type.fields.end()) throw Error(fmt::format("{} has no field \"{}\"", type.name, attribute.name));
      field->second.read(component, attribute.value, scope);
    });
  }
  for (const auto& [name, field] : type.fields) {
    // Asks whether the template states the field, not what value it has. An attribute that came
    // from an inherited template or a style counts too.
    if (field.isRequired && !element.Find(name)) element.where.Fail(fmt::format("{} needs \"{}\"", type.name, name));
  }
  for (const Element& child : element.children) {
    if (!type.content) child.where.Fail(fmt::format("{} takes no nested elements", type.name));
    child.where.Blame([&] { type.content(component, child, scope); });
  }
}

}  // namespace

std::unique_ptr<Node> BuildTree(const Element& root) {
  auto tree = std::make_unique<Node>(std::string(root.Value("name")));
  std::vector<Unbound> unbound;
  BuildNode(root, *tree, unbound);
  // Components are bound in the order of the template, those of a child node before whatever
  // follows that node.
  for (const auto& [component, element] : unbound) BindComponent(component, element, *tree);
  return tree;
}

Node& Instantiate(const Prefab& prefab, Node& parent) {
  if (!prefab) throw Error(fmt::format("no template to instantiate under {}", parent.Path()));
  // The parent is touched only once the tree is complete, so a template that fails leaves it as it
  // was.
  return parent.Adopt(BuildTree(*prefab));
}

}  // namespace urchin
