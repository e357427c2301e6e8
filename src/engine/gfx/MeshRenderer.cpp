/*
 * Adds the mesh of the object's filter to the frame's draw list, with the sort key, material,
 * transform and tint.
 */
#include "engine/gfx/MeshRenderer.h"

#include "engine/gfx/DrawList.h"
#include "engine/gfx/MeshFilter.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace engine {

void MeshRenderer::describe(Type<MeshRenderer>& type) {
    type.base<BaseRenderer>().field("m_color", &MeshRenderer::m_color);
}

void MeshRenderer::submit(const gfx::RenderContext& context) {
    auto* filter = object().getComponent<MeshFilter>();
    // Asks for `sharedMesh`, since `mesh` would create an empty one just by drawing.
    if (!filter || !filter->sharedMesh() || filter->sharedMesh()->triangles().empty()) return;
    context.list.addMesh(sortKey(context), {drawMaterial()}, *filter->sharedMesh(), transform().localToWorld(),
                         m_color);
}

}  // namespace engine
