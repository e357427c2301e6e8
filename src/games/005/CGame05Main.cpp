/*
 * Passes the game's events on to its reel machine, decoding boards on the way. The login board is
 * kept because a result that cannot be shown falls back to it. The machine is looked up through
 * its reference at each event and the call is skipped when there is none, but the boards and
 * server figures are still stored.
 */
#include "games/005/CGame05Main.h"

#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/005/rules/Board.h"
#include "games/005/rules/Messages.h"
#include "slot/panel/CGameControlMgr.h"

namespace GameService005 {

void CGame05Main::describe(engine::Type<CGame05Main>& type) {
    type.base<slot::SlotGameEntry>().field("slotmachine", &CGame05Main::m_slotmachine);
}

CGame05Main* CGame05Main::Instance() {
    return engine::SceneSingleton<CGame05Main>::get();
}

const slot::SlotGameInfo& CGame05Main::info() const {
    // Static because a reference to it is returned.
    static const slot::SlotGameInfo info{
        .gameNo = 5, .errorTrace = "CGame05Main.RcvResult(data)", .resultLength = kResultLength, .bigWin = kBigWin};
    return info;
}

void CGame05Main::Awake() {
    engine::SceneSingleton<CGame05Main>::claim(*this);
    m_bOffline = false;
}

void CGame05Main::OnDestroy() {
    engine::SceneSingleton<CGame05Main>::release(*this);
}

void CGame05Main::onPanel(slot::CGameControlMgr& panel) {
    if (SlotMachine* machine = m_slotmachine.get()) {
        machine->setGameControlMgr(panel);
        machine->init();
    }
}

void CGame05Main::onWinEffect(engine::Object* go) {
    if (SlotMachine* machine = m_slotmachine.get()) machine->SetWinEffect(go);
}

void CGame05Main::onInitialBoard(const base::ByteArray& data) {
    const auto board = readLoginBoard(data.bytes());
    if (!board) {
        // A login board that cannot be shown: the machine keeps its own first board.
        reportBadPacket(data);
    } else {
        m_initResult = *board;
    }
    // Runs after a refused packet too: m_initResult then still holds kDefaultBoard, or the last
    // good login board if there was one.
    if (SlotMachine* machine = m_slotmachine.get()) machine->SetInit(m_initResult);
}

void CGame05Main::onSpinStart() {
    if (SlotMachine* machine = m_slotmachine.get()) machine->StartSlot();
}

void CGame05Main::onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) {
    // Stored before the board is checked, so both figures follow the server even when the board is
    // refused.
    m_serverTotalMoney = head.m_iFinalMoney;
    m_serverWinMoney = head.m_iWin;
    const auto result = readResult(head, data.bytes());
    // A result cut short and one with a bad cell both end as an empty board here, so a single
    // branch handles them.
    const auto board = result ? validBoard(result->cells) : std::nullopt;
    if (!board) {
        // A cell outside the symbols: reported, and the spin stops on the login board.
        reportBadPacket(data);
        m_spinResult = m_initResult;
    } else {
        m_spinResult = *board;
    }
    if (SlotMachine* machine = m_slotmachine.get()) machine->SetResult(m_spinResult);
}

void CGame05Main::onBonusOver(int32_t win) {
    if (SlotMachine* machine = m_slotmachine.get()) machine->BonusEndCallBack(win);
}

}  // namespace GameService005
