#include "games/011/GameService11Main.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "games/011/rules/Messages.h"
#include "slot/panel/CGameControlMgr.h"

namespace GameService011 {

void GameService11Main::describe(engine::Type<GameService11Main>& type) {
    type.base<ControllerEntry>().field("m_Game11Control", &GameService11Main::m_Game11Control);
}

const slot::SlotGameInfo& GameService11Main::info() const {
    // Its win display is the combo score: the spin's total, counted up at its end. A scene that carries one of its
    // own uses that one; the shared bundle is loaded only for a scene without.
    static const slot::SlotGameInfo info{.gameNo = kGameNo,
                                         .winEffectBundle = "preUIWinScore",
                                         .errorTrace = "gameService011\\GameService011Main\\RcvGameStart",
                                         .bigWin = kBigWin,
                                         .ownWinDisplay = slot::SlotGameInfo::OwnWinDisplay::Combo};
    return info;
}

void GameService11Main::onInitialBoard(const base::ByteArray& data) {
    const auto board = readLoginBoard(data.bytes());
    if (!board || !std::all_of(board->begin(), board->end(), isSymbol)) {
        reportBadPacket(data);
        return;
    }
    if (GameService11Controler* c = controller()) c->ResetAssign(*board);
}

void GameService11Main::onSpinResult(const slot::SpinResultHead&, const base::ByteArray& data) {
    GameService11Controler* c = controller();
    if (!c) return;
    c->setPacket(data);
    const auto symbols = readSymbols(data.bytes());
    // A board cut short or a symbol off the table cannot be played: the reels stop and the spin ends there.
    if (!symbols || !std::all_of(symbols->board.begin(), symbols->board.end(), isSymbol) ||
        !std::all_of(symbols->extras.begin(), symbols->extras.end(), isSymbol))
        return c->SetStalledResult(data);
    c->SetResult(symbols->board);
    c->setExtraData(symbols->extras);
}

void GameService11Main::onBonusOver(int32_t win) {
    if (GameService11Controler* c = controller()) c->BonusOver(win);
}

}  // namespace GameService011
