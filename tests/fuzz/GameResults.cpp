// A machine's login board and spin results [121, status, wallet, win, board] as the game service sends them: the
// head every machine reads, and game 003's board, wilds and win evaluation over the board it decoded.
#include "FuzzTarget.h"
#include "base/ByteArray.h"
#include "games/003/ServerData.h"
#include "games/003/rules/Messages.h"
#include "games/003/rules/RoundData.h"
#include "slot/game/SpinResultHead.h"

MARLOWEN_FUZZ_TARGET(game_results) {
    const base::ByteArray packet(data);
    (void)slot::SpinResultHead::parse(packet);
    (void)slot::SpinResultHead::errorMessageNumber(packet);
    (void)GameService003::readResult(data);
    (void)GameService003::readLoginBoard(data);
    (void)GameService003::decodeBoard(data);
    const GameService003::ServerData result = GameService003::ServerData::read(packet, GameService003::Board{});
    const GameService003::RoundData round(result.m_arrFinalDisk, result.m_iTotalWin);
    (void)round.totalWin();
    (void)round.checkDisk(result.m_arrFinalDisk);
}
