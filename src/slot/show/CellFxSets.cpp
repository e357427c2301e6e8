/*
 * Switches win effects on and off by index for two sets behind one interface, one keyed by cell
 * position and one by reel column. Both begin with everything off, and an index outside a list or
 * an empty entry is passed over without effect.
 */
#include "slot/show/CellFxSets.h"

#include <algorithm>

#include "engine/scene/Type.h"

namespace slot {

void switchAnimation(TextureAnimation* animation, bool on) {
    if (!animation) return;
    animation->object().setActive(on);
    animation->setEnabled(on);
}

// ---- Winning cells ----

void SlotUnitFXMgr::describe(engine::Type<SlotUnitFXMgr>& type) {
    type.field("m_aryIconFXs", &SlotUnitFXMgr::m_aryIconFXs);
}

void SlotUnitFXMgr::initFX() {
    for (auto& fx : m_aryIconFXs) switchAnimation(fx.get(), false);
}

void SlotUnitFXMgr::playFX(int position, int) {
    switchAnimation(refAt(m_aryIconFXs, position), true);
}

void SlotUnitFXMgr::stopFX(int position) {
    switchAnimation(refAt(m_aryIconFXs, position), false);
}

// ---- Wild reels ----

void CWildFXMgr::describe(engine::Type<CWildFXMgr>& type) {
    type.field("m_goAryWildFX", &CWildFXMgr::m_goAryWildFX).field("m_goWildIcon", &CWildFXMgr::m_goWildIcon);
}

void CWildFXMgr::show(int column, bool on) {
    if (engine::Object* fx = refAt(m_goAryWildFX, column)) fx->setActive(on);
    if (engine::Object* icon = refAt(m_goWildIcon, column)) icon->setActive(on);
}

void CWildFXMgr::initFX() {
    // The two lists may differ in length, so the longer one sets the range. With 5 effects and 3
    // pictures, columns 3 and 4 still get their effects hidden.
    const int columns = static_cast<int>(std::max(m_goAryWildFX.size(), m_goWildIcon.size()));
    for (int c = 0; c < columns; ++c) show(c, false);
}

void CWildFXMgr::playFX(int position, int) {
    show(position, true);
}

void CWildFXMgr::stopFX(int position) {
    show(position, false);
}

}  // namespace slot
