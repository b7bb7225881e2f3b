#pragma once

#include "engine/render/Mesh.h"
#include "engine/ui/Graphic.h"

namespace urchin {

/// A graphic that fills its own mesh. It is asked again when marked, or when its colour or rectangle has changed.
class MeshGraphic : public Graphic {
 public:
  void MarkForRedrawing() { isDirty = true; }
  const Mesh& CurrentMesh();

  void Draw(Painter& painter, const DrawState& state) override;

 protected:
  /// `mesh` arrives empty.
  virtual void OnPopulateMesh(Mesh& mesh) = 0;

 private:
  Mesh built;
  Color builtColor;
  Rect builtRect;
  bool isDirty = true;
};

}  // namespace urchin
