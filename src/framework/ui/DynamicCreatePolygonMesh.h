#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace urchin {

/// Gives the MeshRenderer of its node a regular polygon of radius 1 on its first frame.
class DynamicCreatePolygonMesh : public Component {
 public:
  static void Bind(Binder<DynamicCreatePolygonMesh>& bind);

 private:
  void OnStart() override;

  Color _mat;
  int VerticesCount = 5;
};

}  // namespace urchin
