#include "slot/show/DisplayObj.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace slot {

namespace {
engine::Ref<DisplayObj> g_display;
}

void DisplayObj::describe(engine::Type<DisplayObj>& type) {
    type.field("m_templateSlotUnitFXs", &DisplayObj::m_templateSlotUnitFXs)
        .field("m_templateWildFXs", &DisplayObj::m_templateWildFXs);
}

DisplayObj* DisplayObj::Instance() {
    return g_display.get();
}

IFXAnis* DisplayObj::fxOf(engine::Object& o) {
    for (const auto& c : o.components())
        if (auto* fx = dynamic_cast<IFXAnis*>(c.get())) return fx;
    return nullptr;
}

void DisplayObj::init() {
    if (g_display && g_display.get() != this) {
        world().destroy(*this);
        return;
    }
    g_display = this;
    const auto make = [this](const engine::Ref<engine::Object>& source, engine::Ref<engine::Object>& into) {
        if (!source || into) return static_cast<IFXAnis*>(nullptr);
        engine::Object& o = world().clone(*source, &object(), false);
        o.transform().setLocalPosition({0, 0, 0});
        o.setActive(true);
        into = &o;
        IFXAnis* fx = fxOf(o);
        if (fx) fx->initFX();
        return fx;
    };
    if (IFXAnis* fx = make(m_templateSlotUnitFXs, m_slotUnitFXObject)) m_SlotUnitFXs = fx;
    if (IFXAnis* fx = make(m_templateWildFXs, m_wildFXObject)) m_WildFXs = fx;
}

void DisplayObj::openLine(int position, int symbol) {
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
    if (g_display.get() == this) g_display = nullptr;
}

}  // namespace slot
