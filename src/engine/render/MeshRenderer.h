#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace urchin {

/// Draws a mesh that code has built, in one flat material colour.
class MeshRenderer : public Component {
 public:
  static void Bind(Binder<MeshRenderer>& bind);

  void Draw(Painter& painter, const DrawState& state) override;

  Mesh mesh;
  Color material;
};

}  // namespace urchin
