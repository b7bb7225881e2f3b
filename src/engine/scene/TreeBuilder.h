#pragma once

#include <memory>

namespace urchin {

class Node;
struct Element;

/// Builds the nodes of a template, then resolves its fields and handlers. The tree is not part of the scene yet, so
/// no hook has run. Anything unknown throws a TemplateError.
std::unique_ptr<Node> BuildTree(const Element& root);

}  // namespace urchin
