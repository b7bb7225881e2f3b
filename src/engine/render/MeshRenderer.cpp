/*
 * Passes the node's mesh and material on to the painter at each draw; only the material is bound
 * by name.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(MeshRenderer);

void MeshRenderer::Bind(Binder<MeshRenderer>& bind) { bind.Field("material", &MeshRenderer::material); }

void MeshRenderer::Draw(Painter& painter, const DrawState& state) { painter.DrawMesh(state, mesh, material); }

}  // namespace urchin
