/*
 * Moves the win displays to their place in the scene and keeps their components for the accessors;
 * a null object leaves the earlier ones in place.
 */
#include "games/common/WinDisplays.h"

#include "engine/scene/Placement.h"
#include "slot/show/CGameControlBigWin.h"
#include "slot/show/IWinEffect.h"

namespace GameCommon {

void WinDisplays::placeWinEffect(engine::Component& controller, engine::Object* go) {
    if (!go) return;
    engine::Object& self = controller.object();
    engine::placeUnder(*go, self.parent() ? self.parent() : &self);
    m_combo = go->getComponent<slot::IComboWinEffect>();
    // The plain interface pointer can't tell when its object has gone; this reference can, so
    // `combo` checks it first.
    m_comboRef = dynamic_cast<engine::Component*>(m_combo);
    m_win = go->getComponent<slot::IWinEffect>();
    m_winRef = dynamic_cast<engine::Component*>(m_win);
}

void WinDisplays::placeBigWin(engine::Component& controller, engine::Object* go) {
    if (!go) return;
    engine::Object* parent = controller.object().parent();
    if (engine::Object* grand = parent ? parent->parent() : nullptr) engine::placeUnder(*go, grand);
    m_bigWin = go->getComponent<slot::CGameControlBigWin>();
}

slot::CGameControlBigWin* WinDisplays::bigWin() const {
    // The cast holds because only `placeBigWin` sets `m_bigWin`, from this very type.
    return static_cast<slot::CGameControlBigWin*>(m_bigWin.get());
}

}  // namespace GameCommon
