#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace urchin {

/// Coloured triangles in a node's own space.
struct Mesh {
  struct Vertex {
    Vec2 position;
    Color color;
  };

  void AddTriangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }

  std::vector<Vertex> vertices;
  std::vector<int> triangles;  ///< Three indices to a triangle.
};

}  // namespace urchin
