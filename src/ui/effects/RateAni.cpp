/*
 * Registers the image and the value that Update hands its material.
 */
#include "ui/effects/RateAni.h"

#include "engine/scene/Type.h"

namespace ui {

void RateAni::describe(engine::Type<RateAni>& type) {
    type.field("m_imgBattle", &RateAni::m_imgBattle).field("m_fff", &RateAni::m_fff);
}

}  // namespace ui
