/*
 * Registers the position that Start applies, so that scene data can set it.
 */
#include "ui/effects/PositionAutoSetter.h"

#include "engine/scene/Type.h"

namespace ui {

void PositionAutoSetter::describe(engine::Type<PositionAutoSetter>& type) {
    type.field("m_v3Position", &PositionAutoSetter::m_v3Position);
}

}  // namespace ui
