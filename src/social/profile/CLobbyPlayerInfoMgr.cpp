/*
 * Keeps the own profile dialog in step with the player's data while it is open. Awake registers
 * the instance and subscribes to the friend manager's two events; Start binds the panels, draws,
 * shows the dialog and may request the history. The static entry points reach the dialog through
 * m_playerInfoMgr and do nothing when none is open.
 */
#include "social/profile/CLobbyPlayerInfoMgr.h"

#include "core/player/CPlayerMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "flow/dispatch/CClientToServer.h"
#include "social/friends/CFriendsMgr.h"
#include "social/profile/CLobbyProFileCanvas.h"
#include "social/profile/CLobbyProfileHistory.h"
#include "social/profile/CPlayerProfileMgr.h"
#include "ui/dialog/CGenerallyDialogView.h"
#include "ui/loading/UILoading.h"

namespace Social {

void CLobbyPlayerInfoMgr::describe(engine::Type<CLobbyPlayerInfoMgr>& type) {
    type.field("m_proFileSelf", &CLobbyPlayerInfoMgr::m_proFileSelf)
        .field("m_history", &CLobbyPlayerInfoMgr::m_history)
        .field("m_dialogView", &CLobbyPlayerInfoMgr::m_dialogView);
}

void CLobbyPlayerInfoMgr::Awake() {
    m_playerInfoMgr = this;
    if (!m_dialogView) m_dialogView = object().getComponentInParent<ui::CGenerallyDialogView>(true);
    CFriendsMgr::viewsRefresh().add(base::Callback<>(lifetime(), [] { RefreshUI(); }));
    CFriendsMgr::historyArrived().add(base::Callback<>(lifetime(), [] { revHistoryAck(); }));
}

// Needs the tab pages to exist already: CLobbyProFileCanvas makes them in Awake, so looking them
// up in this class's Awake could come too early.
void CLobbyPlayerInfoMgr::Start() {
    // The panels are those the tabs made from their templates.
    if (auto* tabs = object().getComponentInChildren<CLobbyProFileCanvas>(true)) {
        if (engine::Object* info = tabs->infoPage())
            m_proFileSelf = info->getComponentInChildren<CPlayerProfileMgr>(true);
        if (engine::Object* history = tabs->historyPage())
            m_history = history->getComponentInChildren<CLobbyProfileHistory>(true);
    }
    core::CPlayerMgr& player = core::CPlayerMgr::instance();
    if (m_proFileSelf) m_proFileSelf->setProFileInfo(player.m_friendInfo);
    redraw();
    if (m_dialogView) m_dialogView->startShowDialog();
    const auto& stamp = player.m_timeLapseForHistory;
    const float age = stamp ? stamp->getTimeLapse() : 0;
    // A null age means no history has arrived yet. With a stamp, 299 s keeps the held history and
    // 300 s asks again.
    if (historyDue(stamp ? &age : nullptr)) sendAskPlayerProFileHistory();
}

void CLobbyPlayerInfoMgr::OnDestroy() {
    // Cleared only while it still names this object, so a late destroy cannot unbind a dialog that
    // woke after it.
    if (m_playerInfoMgr.get() == this) m_playerInfoMgr = {};
}

void CLobbyPlayerInfoMgr::redraw() {
    if (m_proFileSelf) m_proFileSelf->RefreshUI();
    if (auto& own = core::CPlayerMgr::instance().m_friendInfo; own && m_history) m_history->initData(own->history());
}

void CLobbyPlayerInfoMgr::RefreshUI() {
    if (CLobbyPlayerInfoMgr* open = m_playerInfoMgr.get()) open->redraw();
}

void CLobbyPlayerInfoMgr::revHistoryAck() {
    CLobbyPlayerInfoMgr* open = m_playerInfoMgr.get();
    if (!open) return;
    // The stamp restarts only with a dialog open; an answer that finds none leaves the old age,
    // and the next opening asks again.
    core::CPlayerMgr::instance().m_timeLapseForHistory.emplace();
    open->redraw();
}

void CLobbyPlayerInfoMgr::sendAskPlayerProFileHistory() {
    flow::CClientToServer::sendMessage(base::Bytes{12, 16}, [] { ui::UILoading::Cancel(); });
}

}  // namespace Social
