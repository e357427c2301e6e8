/*
 * Turns a row-major board into the nested form indexed by column, then row: board[5] lands at
 * column 2, row 1.
 */
#include "games/004/rules/CGameService004SpinData.h"

namespace GameService004 {

void CGameService004SpinData::setBoard(const Board& board) {
    m_iArySlotResult.assign(kColumns, std::vector<int>(kRows));
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) m_iArySlotResult[c][r] = board[cellIndex(c, r)];
}

}  // namespace GameService004
