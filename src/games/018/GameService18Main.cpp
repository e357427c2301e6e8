#include "games/018/GameService18Main.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "games/018/rules/Messages.h"
#include "slot/panel/CGameControlMgr.h"

namespace GameService018 {

void GameService18Main::describe(engine::Type<GameService18Main>& type) {
    type.base<ControllerEntry>().field("m_GameControl", &GameService18Main::m_GameControl);
}

const slot::SlotGameInfo& GameService18Main::info() const {
    // Its win display is the combo score: the spin's total, counted up at its end.
    static const slot::SlotGameInfo info{.gameNo = kGameNo,
                                         .winEffectBundle = "preUIWinScore",
                                         .errorTrace = "gameService018\\GameService18Main\\RcvGameStart",
                                         .bigWin = kBigWin};
    return info;
}

void GameService18Main::onInitialBoard(const base::ByteArray& data) {
    const auto board = readLoginBoard(data.bytes());
    if (!board || !std::all_of(board->begin(), board->end(), isValue)) {
        reportBadPacket(data);
        return;
    }
    if (GameService18Controller* c = controller()) c->ResetAssign(*board);
}

void GameService18Main::onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) {
    GameService18Controller* c = controller();
    if (!c) return;
    c->setPacket(data, head.m_iWin);
    const auto values = readResultValues(data.bytes());
    // Fewer than 49 values, or a value that is no symbol, cannot be played: the reels stop and the spin ends there.
    if (!values || !valuesInRange(*values)) return c->SetStalledResult(data);
    std::vector<int> all(values->board.begin(), values->board.end());
    all.insert(all.end(), values->supply.begin(), values->supply.end());
    c->SetResult(GameData::Instance().ParseGameData(all));
}

void GameService18Main::onBonusOver(int32_t win) {
    if (GameService18Controller* c = controller()) c->BonusOver(win);
}

}  // namespace GameService018
