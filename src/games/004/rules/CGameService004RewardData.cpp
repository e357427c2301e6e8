/*
 * Turns the checker's cell lists into grids of flags, by column and then row, for the effects on
 * the reels.
 */
#include "games/004/rules/CGameService004RewardData.h"

namespace GameService004 {

namespace {

// Expects flags already sized columns by rows. Cells outside the board are skipped, and one listed
// twice, as where two lines cross, is simply set again.
void mark(std::vector<std::vector<bool>>& flags, const std::vector<int>& cells, int rows, int columns) {
    for (const int cell : cells) {
        if (cell < 0 || cell >= rows * columns) continue;
        // With three columns, cell 5 is column 2, row 1.
        flags[cell % columns][cell / columns] = true;
    }
}

}  // namespace

std::vector<std::vector<bool>> CGameService004RewardData::getRewardUnits(int rows, int columns) const {
    if (rows <= 0 || columns <= 0) return {};
    std::vector<std::vector<bool>> flags(columns, std::vector<bool>(rows, false));
    mark(flags, m_iListRewardUnits, rows, columns);
    // The sevens' cells join the line cells in one grid, so a cell in both lists is marked once.
    mark(flags, m_iListSpRewardUnits, rows, columns);
    return flags;
}

std::vector<std::vector<bool>> CGameService004RewardData::getBonusData(int rows, int columns) const {
    if (rows <= 0 || columns <= 0) return {};
    std::vector<std::vector<bool>> flags(columns, std::vector<bool>(rows, false));
    mark(flags, m_iListBonusUnits, rows, columns);
    return flags;
}

}  // namespace GameService004
