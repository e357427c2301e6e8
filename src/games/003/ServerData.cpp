/*
 * Turns a result packet into the server's figures and the board a spin lands on, deriving the wild
 * reels from whichever board was chosen so that the two agree.
 */
#include "games/003/ServerData.h"

#include "games/003/rules/Messages.h"

namespace GameService003 {

ServerData ServerData::read(const base::protocol::SpinResultHead& head, const base::ByteArray& packet,
                            const Board& fallback) {
    ServerData data;
    data.m_btAryServerData = packet;
    const auto result = readResult(head, packet.bytes());
    // An unreadable result leaves both figures at 0 and also brings in the fallback board.
    if (result) {
        data.m_iTotalMoney = result->money;
        data.m_iTotalWin = result->win;
    }
    const auto board = result ? decodeBoard(result->board) : std::nullopt;
    data.m_bBoardRead = board.has_value();
    data.m_arrFinalDisk = board.value_or(fallback);
    data.m_bIsWild = wildReels(data.m_arrFinalDisk);
    data.m_ListAllWildPos = wildReelCells(data.m_arrFinalDisk);
    return data;
}

}  // namespace GameService003
