/*
 * Keeps one on/off flag per kind of red dot and mirrors the flags onto images of the toolbar. The
 * flags live in a manager made on first use, the images in a component that may or may not exist.
 * Setting a flag stores it first and then redraws that one dot if a component is registered; a
 * component that wakes later reads every flag, so nothing set in the meantime is lost.
 */
#include "lobby/toolbar/CLobbyToolbarPingingTip.h"

#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

namespace Lobby {

namespace {
size_t slot(E_LOBBY_PINYING kind) {
    return static_cast<size_t>(kind);
}
// Guards the array index: a kind outside 0 to 4 reads as false and is ignored when set.
bool known(E_LOBBY_PINYING kind) {
    return static_cast<int>(kind) >= 0 && static_cast<int>(kind) < CLobbyToolbarPingingTipMgr::kKinds;
}
}  // namespace

CLobbyToolbarPingingTipMgr& CLobbyToolbarPingingTipMgr::instance() {
    if (!m_pingingMgr) m_pingingMgr = std::make_unique<CLobbyToolbarPingingTipMgr>();
    return *m_pingingMgr;
}

bool CLobbyToolbarPingingTipMgr::getToolBarUpTip(E_LOBBY_PINYING kind) {
    return known(kind) && instance().m_aryToolBarUpTip[slot(kind)];
}

void CLobbyToolbarPingingTipMgr::setToolBarUpTip(E_LOBBY_PINYING kind, bool show) {
    if (!known(kind)) return;
    instance().m_aryToolBarUpTip[slot(kind)] = show;
    refeshView(kind);
}

void CLobbyToolbarPingingTipMgr::refeshView(E_LOBBY_PINYING kind) {
    CLobbyToolbarPingingTip::refreshLobbyTip(kind);
}

void CLobbyToolbarPingingTipMgr::doDestroy() {
    m_pingingMgr.reset();
}

void CLobbyToolbarPingingTip::describe(engine::Type<CLobbyToolbarPingingTip>& type) {
    type.field("m_aryImagePingingTip", &CLobbyToolbarPingingTip::m_aryImagePingingTip);
}

void CLobbyToolbarPingingTip::Awake() {
    // Must come first, because the refreshes below find their view through this reference.
    m_pingingTipMgr = this;
    CLobbyToolbarPingingTipMgr::setToolBarUpTip(E_LOBBY_PINYING::NEW_MACHINE_UNLOCK,
                                                core::CGameMgr::_instacne()._sysSettingMgr()._MachineFlag());
    for (int kind = 0; kind < CLobbyToolbarPingingTipMgr::kKinds; ++kind)
        refreshLobbyTip(static_cast<E_LOBBY_PINYING>(kind));
}

void CLobbyToolbarPingingTip::OnDestroy() {
    // A newer component may already have registered itself; its registration has to survive this
    // one's end.
    if (m_pingingTipMgr.get() == this) m_pingingTipMgr = {};
}

void CLobbyToolbarPingingTip::refreshLobbyTip(E_LOBBY_PINYING kind) {
    if (CLobbyToolbarPingingTip* view = _instacne())
        view->setPingingImage(kind, CLobbyToolbarPingingTipMgr::getToolBarUpTip(kind));
}

void CLobbyToolbarPingingTip::setPingingImage(E_LOBBY_PINYING kind, bool show) {
    const size_t index = slot(kind);
    if (!known(kind) || index >= m_aryImagePingingTip.size()) return;
    if (engine::Image* image = m_aryImagePingingTip[index].get()) image->object().setActive(show);
}

}  // namespace Lobby
