/*
 * Gives each cell its own copy of one effect object and shows or hides it by its active flag. The
 * list is sized first, then filled cell by cell.
 */
#include "games/005/CSpriteIconFX.h"

#include "engine/scene/Type.h"

namespace GameService005 {

void CSpriteIconFX::describe(engine::Type<CSpriteIconFX>& type) {
    type.field("m_templateFX", &CSpriteIconFX::m_templateFX).field("m_tfParent", &CSpriteIconFX::m_tfParent);
}

void CSpriteIconFX::initFX() {
    m_aryFX.assign(size_t(frameNum()), {});
}

void CSpriteIconFX::instantiateFlashFrames(int _iFeameIndex, engine::Object& _goSlotUnit) {
    // Without a prototype the entries stay empty, and playing or stopping a cell does nothing.
    if (_iFeameIndex < 0 || _iFeameIndex >= static_cast<int>(m_aryFX.size()) || !m_templateFX) return;
    engine::Object& parent = m_tfParent ? *m_tfParent : object();
    engine::Object& fx = copyAtCell(*m_templateFX, parent, "IconFX", _iFeameIndex, _goSlotUnit, kLift);
    // Hidden until playFX activates it.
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
