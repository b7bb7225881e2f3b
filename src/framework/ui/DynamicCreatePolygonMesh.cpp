/*
 * Builds a polygon mesh once at the start and hands it to the node's renderer, so later changes to
 * the fields have no effect.
 */
#include "framework/ui/DynamicCreatePolygonMesh.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Binder.h"
#include "framework/ui/PolygonFan.h"

namespace urchin {

URCHIN_COMPONENT(DynamicCreatePolygonMesh);

void DynamicCreatePolygonMesh::Bind(Binder<DynamicCreatePolygonMesh>& bind) {
  bind.Field("_mat", &DynamicCreatePolygonMesh::_mat).Field("VerticesCount", &DynamicCreatePolygonMesh::VerticesCount);
}

void DynamicCreatePolygonMesh::OnStart() {
  // Fewer than three corners enclose no area; the renderer is then left untouched.
  if (VerticesCount < 3) return LogError("頂点数は３以上を指定してください。");
  MeshRenderer& renderer = node().Get<MeshRenderer>();
  // Each direction is returned unscaled, which puts the corners at radius 1.
  renderer.mesh =
      PolygonFan(VerticesCount, {}, Color::White(), [](int /*spoke*/, Vec2 direction) { return direction; });
  renderer.material = _mat;
}

}  // namespace urchin
