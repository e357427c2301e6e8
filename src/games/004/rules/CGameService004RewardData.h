#pragma once
#include <cstdint>
#include <vector>

namespace GameService004 {

/// What a result pays and which cells show it. Cells are board indices (row × 3 + column).
class CGameService004RewardData {
public:
    std::vector<int> m_iListRewardLine;     // winning lines, in line order
    std::vector<int> m_iListRewardUnits;    // cells of line wins and board prizes; a cell may come twice
    std::vector<int> m_iListBonusUnits;     // cells of bonus lines
    std::vector<int> m_iListSpRewardUnits;  // cells of the sevens when a seven prize is paid
    uint32_t m_iPlayerWin = 0;              // wraps as the server's 32-bit figure does

    /// Flags by column, then row: every cell of a line win, board prize or seven prize.
    std::vector<std::vector<bool>> getRewardUnits(int rows, int columns) const;
    const std::vector<int>& getRewardLine() const { return m_iListRewardLine; }
    bool isEnterBonus() const { return !m_iListBonusUnits.empty(); }
    /// Flags by column, then row, of the bonus cells.
    std::vector<std::vector<bool>> getBonusData(int rows, int columns) const;
};

}  // namespace GameService004
