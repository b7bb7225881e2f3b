/*
 * Keeps the last mesh and rebuilds it in CurrentMesh() only when it is out of date, so drawing an
 * unchanged graphic costs no rebuild.
 */
#include "engine/ui/MeshGraphic.h"

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace urchin {

const Mesh& MeshGraphic::CurrentMesh() {
  // The exchange stands first so that the mark is cleared whichever condition causes the rebuild.
  if (std::exchange(isDirty, false) || builtColor != color || builtRect != node().LocalRect()) {
    built = {};
    builtColor = color;
    builtRect = node().LocalRect();
    OnPopulateMesh(built);
  }
  return built;
}

void MeshGraphic::Draw(Painter& painter, const DrawState& state) {
  painter.DrawMesh(state, CurrentMesh(), Color::White());
}

}  // namespace urchin
