#include "games/005/CSpriteIconFX.h"

#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace GameService005 {

void CSpriteIconFX::describe(engine::Type<CSpriteIconFX>& type) {
    type.field("m_templateFX", &CSpriteIconFX::m_templateFX).field("m_tfParent", &CSpriteIconFX::m_tfParent);
}

void CSpriteIconFX::initFX() {
    m_aryFX.assign(size_t(frameNum()), {});
}

void CSpriteIconFX::instantiateFlashFrames(int _iFeameIndex, engine::Object& _goSlotUnit) {
    if (_iFeameIndex < 0 || _iFeameIndex >= static_cast<int>(m_aryFX.size()) || !m_templateFX) return;
    engine::Object* parent = m_tfParent ? m_tfParent.get() : &object();
    engine::Object& fx = world().clone(*m_templateFX, parent, false);
    fx.setName("IconFX" + std::to_string(_iFeameIndex));
    placeAtCell(fx, parent, _goSlotUnit, kLift);
    fx.setActive(false);
    m_aryFX[size_t(_iFeameIndex)] = &fx;
}

void CSpriteIconFX::playFX(int position, int) {
    if (engine::Object* fx = cellAt(m_aryFX, position)) fx->setActive(true);
}

void CSpriteIconFX::stopFX(int position) {
    if (engine::Object* fx = cellAt(m_aryFX, position)) fx->setActive(false);
}

}  // namespace GameService005
