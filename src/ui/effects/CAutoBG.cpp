/*
 * Registers the image reference that Start resizes.
 */
#include "ui/effects/CAutoBG.h"

#include "engine/scene/Type.h"

namespace ui {

void CAutoBG::describe(engine::Type<CAutoBG>& type) {
    type.field("m_imgBG", &CAutoBG::m_imgBG);
}

}  // namespace ui
