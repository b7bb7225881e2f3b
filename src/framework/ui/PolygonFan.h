#pragma once

#include "engine/render/Mesh.h"

namespace urchin {

/// A polygon as triangles around its centre. Its spokes start upward and follow clockwise; `cornerAt` gets a spoke's
/// index and direction and says where its corner lies.
template <class CornerAt>
Mesh PolygonFan(int corners, Vec2 centre, Color color, CornerAt cornerAt) {
  Mesh mesh;
  mesh.vertices.push_back({centre, color});
  for (int i = 0; i < corners; ++i) {
    const float degrees = 90 + static_cast<float>(i) * (-360 / static_cast<float>(corners));
    mesh.vertices.push_back({cornerAt(i, Direction(degrees)), color});
    mesh.AddTriangle(0, i + 1, (i + 1) % corners + 1);
  }
  return mesh;
}

}  // namespace urchin
