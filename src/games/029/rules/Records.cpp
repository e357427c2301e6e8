/*
 * Turns flat lists of cells into grids by reel and row. Boards pass through getInitColumnRowData,
 * which the spin data borrows too, while lists of bonus, forecast or winning cells pass through
 * cellFlags. Both number cells row by row, so the reel count passed in must be the one the board
 * was laid out with.
 */
#include "games/029/rules/Records.h"

#include <algorithm>
#include <utility>

namespace GameService029 {

namespace {

// A cell already listed moves to the end: adding 3 to [3, 7] gives [7, 3].
void listOnce(std::vector<int32_t>& list, int32_t cell) {
    std::erase(list, cell);
    list.push_back(cell);
}

}  // namespace

void CGameService029GameData::setSlotData(const std::vector<int32_t>& cells) {
    m_iArySlotData = cells.size() == size_t(DATA_LENGTH) ? cells : std::vector<int32_t>(DATA_LENGTH, 0);
}

ColumnRows<int32_t> CGameService029InitData::getInitColumnRowData(int reels, int rows) const {
    ColumnRows<int32_t> grid(size_t(std::max(reels, 0)), std::vector<int32_t>(size_t(std::max(rows, 0)), 0));
    for (int reel = 0; reel < reels; ++reel)
        for (int row = 0; row < rows; ++row) {
            // With 5 reels, reel 2 of row 1 is cell 7; a place beyond the board's end keeps its 0.
            const size_t cell = size_t(row * reels + reel);
            if (cell < m_iAryInitData.size()) grid[size_t(reel)][size_t(row)] = m_iAryInitData[cell];
        }
    return grid;
}

CGameService029SpinData::CGameService029SpinData(bool success, std::vector<int32_t> board)
    : m_bUnpackDataSuccess(success), m_iArySpinData(std::move(board)) {}

void CGameService029SpinData::addForecastFXData(int32_t cell) {
    listOnce(m_iListForecastWildLink, cell);
}

ColumnRows<int32_t> CGameService029SpinData::getSpinColumnRowData(int reels, int rows) const {
    CGameService029InitData asInit;
    asInit.m_iAryInitData = m_iArySpinData;
    return asInit.getInitColumnRowData(reels, rows);
}

ColumnRows<bool> CGameService029SpinData::getForecastFXData(int reels, int rows) {
    m_bMiddleExtend = false;
    std::vector<int32_t> marked;
    // A single forecast bonus cell marks nothing and leaves the middle reel as it is.
    if (m_iListForecastBonus.size() > 1) {
        marked = m_iListForecastBonus;
        m_bMiddleExtend = true;
    }
    if (!m_iListForecastWildLink.empty()) {
        marked.insert(marked.end(), m_iListForecastWildLink.begin(), m_iListForecastWildLink.end());
        m_bMiddleExtend = true;
    }
    return cellFlags(marked, reels, rows);
}

ColumnRows<bool> CGameService029SpinData::getBonusFxData(int reels, int rows) const {
    return cellFlags(m_iListBonusUnits, reels, rows);
}

ColumnRows<bool> CGameService029RewardData::getRewardIcon(int reels, int rows) const {
    if (m_iListRewardUnit.empty()) return {};
    return cellFlags(m_iListRewardUnit, reels, rows);
}

ColumnRows<bool> cellFlags(const std::vector<int32_t>& cells, int reels, int rows) {
    ColumnRows<bool> grid(size_t(std::max(reels, 0)), std::vector<bool>(size_t(std::max(rows, 0)), false));
    if (reels <= 0) return grid;
    for (int32_t cell : cells) {
        const int reel = cell % reels, row = cell / reels;
        // With 5 reels, cell 7 gives reel 2, row 1. Cell -1 would give reel -1 and row 0, so the
        // sign is tested as well as the row.
        if (cell >= 0 && row < rows) grid[size_t(reel)][size_t(row)] = true;
    }
    return grid;
}

}  // namespace GameService029
