/*
 * Builds one winning-cell set and one wild-reel set by cloning prototypes under itself, then
 * forwards open and close calls to them by position or column. The prototypes have to be set
 * before init; a set that was not made ignores its calls.
 */
#include "slot/show/DisplayObj.h"

#include "engine/scene/Object.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace slot {

void DisplayObj::describe(engine::Type<DisplayObj>& type) {
    type.field("m_templateSlotUnitFXs", &DisplayObj::m_templateSlotUnitFXs)
        .field("m_templateWildFXs", &DisplayObj::m_templateWildFXs);
}

DisplayObj* DisplayObj::Instance() {
    return engine::SceneSingleton<DisplayObj>::live();
}

void DisplayObj::init() {
    // A later host in the same scene removes itself here, before it clones anything.
    if (!engine::SceneSingleton<DisplayObj>::claimFirst(*this)) {
        world().destroy(*this);
        return;
    }
    const auto make = [this](const engine::Ref<engine::Object>& source, engine::Ref<engine::Object>& into) {
        // A repeated init finds the clone already held and returns null, which leaves the stored
        // effect pointer untouched.
        if (!source || into) return static_cast<IFXAnis*>(nullptr);
        engine::Object& o = world().clone(*source, &object(), false);
        o.transform().setLocalPosition({0, 0, 0});
        o.setActive(true);
        into = &o;
        IFXAnis* fx = o.getComponent<IFXAnis>();
        if (fx) fx->initFX();
        return fx;
    };
    if (IFXAnis* fx = make(m_templateSlotUnitFXs, m_slotUnitFXObject)) m_SlotUnitFXs = fx;
    if (IFXAnis* fx = make(m_templateWildFXs, m_wildFXObject)) m_WildFXs = fx;
}

void DisplayObj::openLine(int position, int symbol) {
    // The effect pointer is a plain one into the clone, so the reference to the clone is tested
    // along with it.
    if (m_SlotUnitFXs && m_slotUnitFXObject) m_SlotUnitFXs->playFX(position, symbol);
}

void DisplayObj::closeLine(int position) {
    if (m_SlotUnitFXs && m_slotUnitFXObject) m_SlotUnitFXs->stopFX(position);
}

void DisplayObj::openWild(int column) {
    if (m_WildFXs && m_wildFXObject) m_WildFXs->playFX(column, 0);
}

void DisplayObj::closeWild(int column) {
    if (m_WildFXs && m_wildFXObject) m_WildFXs->stopFX(column);
}

void DisplayObj::OnDestroy() {
    engine::SceneSingleton<DisplayObj>::release(*this);
}

}  // namespace slot
