/*
 * Shows the ranks of the current machine and opens or closes their board. Initial registers for
 * the rank manager's updates and then calls fetch, which fills the lines from ranks already held
 * or requests them. Each update runs fetch again, so cached and newly arrived ranks take the same
 * path.
 */
#include "social/room/RankView.h"

#include "base/Callback.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "lobby/machine/MachineRankMgr.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "social/room/RankItem.h"

namespace Social {

void RankView::describe(engine::Type<RankView>& type) {
    type.field("m_BtnOpen", &RankView::m_BtnOpen)
        .field("m_BtnClose", &RankView::m_BtnClose)
        .field("m_Rank", &RankView::m_Rank)
        .field("m_RankItem", &RankView::m_RankItem);
    type.method("OpenRank", &RankView::OpenRank).method("CloseRank", &RankView::CloseRank);
}

void RankView::Initial() {
    // Outside machine mode the open button is hidden and no listener is registered, so
    // m_bListening stays false and OnDestroy has nothing to remove.
    if (!LobbyMap::CGameMissionInfo::_instance()._isMahcineMode()) {
        if (m_BtnOpen) m_BtnOpen->object().setActive(false);
        return;
    }
    if (m_BtnOpen) m_BtnOpen->object().setActive(true);
    for (const auto& line : m_RankItem)
        if (line) line->Initial();
    // Registered before fetch, so the answer to its request finds this view listening.
    Lobby::MachineRankMgr::_instance().AddUpdateListener(base::Callback<>::member(this, &RankView::UpdateRank));
    m_bListening = true;
    fetch();
}

void RankView::fetch() {
    const int32_t game = LobbyMap::MapInfoMgr::iCurrentGameNo();
    Lobby::MachineRankMgr& ranks = Lobby::MachineRankMgr::_instance();
    if (const auto* entries = ranks.GetMachineRanks(game)) {
        // Stops at the shorter of the two: with two entries and four lines, the last two lines are
        // left as they are.
        for (size_t i = 0; i < m_RankItem.size() && i < entries->size(); ++i)
            if (m_RankItem[i]) m_RankItem[i]->SetData((*entries)[i]);
        return;
    }
    // Asked once a view: an answer that still lacks the machine waits for the next answer instead of asking again.
    if (m_bRequested) return;
    // Set before the request goes out, so an update raised during ReqRank cannot send another.
    m_bRequested = true;
    ranks.ReqRank(game);
}

void RankView::UpdateRank() {
    fetch();
}

void RankView::OpenRank() {
    // The shown checks here and in CloseRank make repeated presses harmless: the closing clip is
    // not restarted.
    if (m_Rank && !m_board.shown()) m_board.show(*m_Rank);
}

void RankView::CloseRank() {
    if (m_Rank && m_board.shown()) m_board.hide(*this, *m_Rank);
}

void RankView::OnDestroy() {
    if (m_bListening)
        Lobby::MachineRankMgr::_instance().RemoveUpdateListener(base::Callback<>::member(this, &RankView::UpdateRank));
}

}  // namespace Social
