/*
 * Turns the flat login board into the columns the reels are laid out from.
 */
#include "games/004/rules/CGameService004InitData.h"

#include "games/004/rules/Symbols.h"

namespace GameService004 {

std::vector<std::vector<int>> CGameService004InitData::getInitData(int columns, int rows) const {
    // The sign tests come first, so the product compared with the size is of positive numbers.
    if (columns <= 0 || rows <= 0 || m_iArySlotInitData.size() != static_cast<std::size_t>(columns * rows))
        return std::vector<std::vector<int>>(kColumns, std::vector<int>(kRows, static_cast<int>(ESlotIcon::NONE)));
    std::vector<std::vector<int>> board(columns, std::vector<int>(rows));
    // Cells run along the rows: with three columns, column 2 of row 1 is cell 2 + 3 × 1 = 5.
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) board[c][r] = m_iArySlotInitData[c + columns * r];
    return board;
}

}  // namespace GameService004
