/*
 * Links the shared game frame to game 007's controller. Incoming packets are read here and passed
 * on as boards, while the controller runs the spin itself. Two forms of the login board are kept:
 * the raw values to show at login, and the board-ordered copy on which the cells land when a
 * result can't be read. The handlers do nothing for a controller that isn't there.
 */
#include "games/007/GameService007Main.h"

#include "engine/scene/Type.h"
#include "games/007/rules/Messages.h"

namespace GameService007 {

void GameService007Main::describe(engine::Type<GameService007Main>& type) {
    type.base<ControllerEntry>().field("m_GameControl", &GameService007Main::m_GameControl);
}

// Built at the first call and kept for the whole run, so the returned reference stays valid.
const slot::SlotGameInfo& GameService007Main::info() const {
    // Its win display is the combo score: each cascade step's win, and the spin's total at its end.
    static const slot::SlotGameInfo info{.gameNo = 7,
                                         .winEffectBundle = "preUIWinScore",
                                         .errorTrace = "gameService007\\GameService007Main\\RcvGameStart",
                                         .bigWin = kBigWin,
                                         .ownWinDisplay = slot::SlotGameInfo::OwnWinDisplay::Combo};
    return info;
}

void GameService007Main::onPanel(slot::CGameControlMgr& panel) {
    if (GameService007Controller* c = controller()) {
        // The controller needs the way back to this entry to report bad packets and to end the
        // spin.
        c->setMain(this);
        c->Initial(panel);
    }
}

void GameService007Main::onInitialBoard(const base::ByteArray& data) {
    const auto board = readLoginBoard(data.bytes());
    if (!board) {
        reportBadPacket(data);
        return;
    }
    m_initialBoard = *board;
    // Byte 0 is skipped: cell 0 takes byte 1, cell 15 takes byte 16. These values stay in the
    // order sent, bottom up in a column, which the reels reverse themselves.
    for (int i = 0; i < MAX_UNIT; ++i) m_loginValues[size_t(i)] = data.bytes()[size_t(1 + i)];
    if (GameService007Controller* c = controller()) c->ResetAssign(m_loginValues);
}

void GameService007Main::onEnterGame() {
    if (GameService007Controller* c = controller()) c->EnterGame();
}

void GameService007Main::onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) {
    GameService007Controller* c = controller();
    if (!c) return;
    // Stored before parsing, so that the controller can still report the packet if a later block
    // turns out to be missing.
    c->setData(data);
    c->iServerScore = head.m_iWin;
    const auto first = c->gameData().ParseGameData(valueList(data.bytes()));
    if (!first) {
        // No whole first board: the cells land on the login board, no win is shown, the panel settles.
        reportBadPacket(data);
        c->SetFailedResult(m_initialBoard);
        return;
    }
    c->SetResult(*first);
}

void GameService007Main::onBonusOver(int32_t win) {
    if (GameService007Controller* c = controller()) c->BonusOver(win);
}

}  // namespace GameService007
