#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "base/ByteArray.h"
#include "base/protocol/GameMessages.h"
#include "games/003/rules/Board.h"

namespace GameService003 {

/// One decoded result: the board (the login board when the packet's board is unreadable), its wild reels and the
/// server's figures.
struct ServerData {
    Board m_arrFinalDisk{};
    std::array<bool, kColumns> m_bIsWild{};
    std::vector<int> m_ListAllWildPos;
    uint32_t m_iTotalMoney = 0;
    uint32_t m_iTotalWin = 0;
    base::ByteArray m_btAryServerData;
    bool m_bBoardRead = true;  // False: the board was unreadable and the login board stands in.

    uint32_t _iTotalMoney() const { return m_iTotalMoney; }
    uint32_t _iWinMoney() const { return m_iTotalWin; }

    /// Decodes a successful result packet, whose head the entry has read; `fallback` stands in for an unreadable
    /// board.
    static ServerData read(const base::protocol::SpinResultHead& head, const base::ByteArray& packet,
                           const Board& fallback);
};

}  // namespace GameService003
