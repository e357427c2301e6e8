/*
 * Registers the target renderer, the layer name and the order under the names of the members that
 * hold them.
 */
#include "ui/effects/AutoSetMeshRander.h"

#include "engine/scene/Type.h"

namespace ui {

void AutoSetMeshRander::describe(engine::Type<AutoSetMeshRander>& type) {
    type.field("m_meshRandererTarget", &AutoSetMeshRander::m_meshRandererTarget)
        .field("m_strLayer", &AutoSetMeshRander::m_strLayer)
        .field("m_iOrderInLayer", &AutoSetMeshRander::m_iOrderInLayer);
}

}  // namespace ui
