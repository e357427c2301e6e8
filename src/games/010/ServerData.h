#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "base/protocol/GameMessages.h"
#include "games/010/rules/Board.h"
#include "games/010/rules/Messages.h"

namespace GameService010 {

/// One spin result as the game reads it: the final wallet, the win of the whole spin, the board the reels stop on
/// (the main board, then each free board in turn) and the free boards. A board with a symbol outside 0 to 13 is
/// replaced by the fallback board (the login board), and the packet is marked bad so the game reports it.
struct ServerData {
    std::vector<Board> m_FreeGameData;
    Board m_arrServerData{};
    base::ByteArray m_byteAryData;
    std::string m_RcvData;
    uint32_t m_iMoney = 0;
    uint32_t m_iWinMoney = 0;
    base::ByteArray m_arrFreeGameInfo;
    bool m_bBadPacket = false;  // A board could not be read, or bytes follow the last whole free board.

    /// Reads a successful result, whose head the entry has read.
    static ServerData read(const base::protocol::SpinResultHead& head, const base::ByteArray& packet,
                           const Board& fallback);
    /// The free boards of the result, cut in whole boards of 15 bytes after the main board.
    void divideFreeGameData(const SpinResult& result, const Board& fallback);

    uint32_t _iMoney() const { return m_iMoney; }
    uint32_t _iWinMoney() const { return m_iWinMoney; }
};

}  // namespace GameService010
