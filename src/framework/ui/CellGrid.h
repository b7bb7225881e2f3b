#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace urchin {

/// Lays cells out five to a row. It sits on a scroll list's content, which stacks the rows; see Kit/Grid.
class CellGrid : public Component {
 public:
  static void Bind(Binder<CellGrid>& bind);

  /// Makes the next cell, whose own button calls `onClick`. A cell that begins a row makes it from `row`, or without
  /// one from the common row.
  Node& Add(const Prefab& cell, Action onClick, const Prefab& row = {});
  /// Removes all cells.
  void Clear();
  Node& Cell(int index) const { return *list.at(index); }
  int Count() const { return static_cast<int>(list.size()); }

 private:
  Ref<Node> emptyNote;  // Shown while there is no cell.
  std::vector<Ref<Node>> list;
  std::vector<Ref<Node>> units;
};

}  // namespace urchin
