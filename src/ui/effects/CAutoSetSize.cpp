/*
 * Registers the transform to resize and the size it is to receive.
 */
#include "ui/effects/CAutoSetSize.h"

#include "engine/scene/Type.h"

namespace ui {

void CAutoSetSize::describe(engine::Type<CAutoSetSize>& type) {
    type.field("m_rtfTarget", &CAutoSetSize::m_rtfTarget).field("m_v2AutoSize", &CAutoSetSize::m_v2AutoSize);
}

}  // namespace ui
