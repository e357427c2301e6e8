/*
 * Turns one spin packet into the fields the game plays from. The raw bytes are kept first, then
 * readResult cuts them into boards, and the main board and the free boards are decoded in turn.
 * Each step that meets something unreadable raises the same bad flag, and no step here lowers it
 * again.
 */
#include "games/010/ServerData.h"

#include "core/util/CArrays.h"
#include "games/010/rules/Messages.h"

namespace GameService010 {

namespace {

Board orFallback(const BoardBytes& bytes, const Board& fallback, bool& bad) {
    const auto board = decodeBoard(bytes);
    if (!board) bad = true;
    return board.value_or(fallback);
}

}  // namespace

ServerData ServerData::read(const base::protocol::SpinResultHead& head, const base::ByteArray& packet,
                            const Board& fallback) {
    ServerData data;
    data.m_arrFreeGameInfo = packet;
    data.m_byteAryData = packet;
    data.m_RcvData = core::CArrays::ToString(std::span<const uint8_t>(packet.bytes()));
    const auto result = readResult(head, packet.bytes());
    // A packet too short for its main board stops here: both money fields stay 0 and the free list
    // stays empty.
    if (!result) {
        data.m_bBadPacket = true;
        data.m_arrServerData = fallback;
        return data;
    }
    data.m_iMoney = result->money;
    data.m_iWinMoney = result->win;
    data.m_arrServerData = orFallback(result->board, fallback, data.m_bBadPacket);
    data.divideFreeGameData(*result, fallback);
    return data;
}

void ServerData::divideFreeGameData(const SpinResult& result, const Board& fallback) {
    m_FreeGameData.clear();
    if (result.trailingBytes) m_bBadPacket = true;
    // An unreadable free board is replaced, not dropped, so the list keeps one entry per free
    // board received.
    for (const auto& bytes : result.freeBoards) m_FreeGameData.push_back(orFallback(bytes, fallback, m_bBadPacket));
}

}  // namespace GameService010
