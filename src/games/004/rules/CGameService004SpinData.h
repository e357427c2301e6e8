#pragma once
#include <cstdint>
#include <vector>

#include "games/004/rules/Symbols.h"

namespace GameService004 {

/// A result as the reels need it: the packet, the server's figures and the board by column, then row.
class CGameService004SpinData {
public:
    std::vector<uint8_t> m_btArySpinData;
    uint32_t m_iPlayerWin_Server = 0;
    uint32_t m_iPlayerMoney_Server = 0;
    std::vector<std::vector<int>> m_iArySlotResult;

    /// Fills the board from nine symbols in cell order.
    void setBoard(const Board& board);
    std::vector<std::vector<int>> getSlotData() const { return m_iArySlotResult; }
};

}  // namespace GameService004
