/*
 * Replays a cascade on a grid of cells linked to their neighbours. checkSlotData loops over steps:
 * clear the flags, grow a group from each unchecked cell that is not wild, add up the odds, then
 * remove the linked cells and refill. growCluster and the loop talk to tryEliminateLinkedUnit
 * through the cells' checked, linked and bonus flags, so the flags must be cleared before a board
 * is evaluated. A replay changes the board and uses up its drop-ins, so both must be set again
 * before another.
 */
#include "games/015/rules/Cluster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace GameService015 {

// The product is taken in float and only then widened for rounding. In the default rounding mode
// 2.5 coins become 2 and 3.5 become 4.
int64_t roundedWin(float odds, int64_t bet) {
    const float coins = odds * static_cast<float>(bet);
    return static_cast<int64_t>(std::nearbyint(static_cast<double>(coins)));
}

// The grid gets its full size before the loop takes addresses into it. The neighbour pointers hold
// only while the vectors are not resized, and they are why the class cannot be copied.
CGameService015Data::CGameService015Data(int rows, int columns)
    : m_iSushiRowNum(rows),
      m_iSushiColNum(columns),
      m_arySushiUnitData(size_t(rows), std::vector<CGameService015UnitData>(size_t(columns))),
      m_iAryFallCountRecord(size_t(rows), std::vector<int32_t>(size_t(columns), 0)),
      m_iAryFallHeight(m_iAryFallCountRecord) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            auto& cell = unit(r, c);
            cell.m_iPositionX = c;
            cell.m_iPositionY = r;
            if (c + 1 < columns) cell.m_listNeighbor.push_back(&unit(r, c + 1));
            if (r + 1 < rows) cell.m_listNeighbor.push_back(&unit(r + 1, c));
            if (c > 0) cell.m_listNeighbor.push_back(&unit(r, c - 1));
            if (r > 0) cell.m_listNeighbor.push_back(&unit(r - 1, c));
        }
}

// A list of the wrong length leaves the old symbols in place. On five columns, row 2, column 1
// comes from values[11].
void CGameService015Data::setSushiData(const std::vector<int32_t>& values) {
    if (values.size() != size_t(m_iSushiRowNum * m_iSushiColNum)) return;
    for (int r = 0; r < m_iSushiRowNum; ++r)
        for (int c = 0; c < m_iSushiColNum; ++c) unit(r, c).m_iIconIndex = values[size_t(r * m_iSushiColNum + c)];
}

void CGameService015Data::setSushiFiller(const std::vector<int32_t>& values) {
    m_iListSushiFiller.assign(values.begin(), values.end());
}

void CGameService015Data::resetCheckData() {
    for (auto& row : m_arySushiUnitData)
        for (auto& cell : row) cell.m_bIsChecked = cell.m_bIsLinked = cell.m_bIsBonus = false;
}

// Works on each column alone, from the bottom up. With rows 2 and 4 linked, row 3 falls 1 to row
// 4, rows 1 and 0 fall 2 to rows 3 and 2, and rows 0 and 1 are refilled.
bool CGameService015Data::tryEliminateLinkedUnit() {
    bool whole = true;
    for (int c = 0; c < m_iSushiColNum; ++c) {
        int removed = 0;
        for (int r = m_iSushiRowNum - 1; r >= 0; --r) {
            auto& cell = unit(r, c);
            if (cell.m_bIsLinked) {
                ++removed;
            } else {
                // A kept symbol falls by the removed cells below it; the removed ones collect at the top.
                m_iAryFallHeight[size_t(r + removed)][size_t(c)] = removed;
                if (removed > 0) {
                    auto& below = unit(r + removed, c);
                    std::swap(cell.m_iIconIndex, below.m_iIconIndex);
                    // The linked flag travels up with the removed symbol, so the flags no longer
                    // mark the winning cells; resetCheckData clears them before the next
                    // evaluation.
                    std::swap(cell.m_bIsLinked, below.m_bIsLinked);
                }
            }
            m_iAryFallCountRecord[size_t(r)][size_t(c)] = removed;
        }
        // Drop-ins are taken column by column from the left and from the top down, the order in
        // which a result lists them.
        for (int r = 0; r < removed; ++r) {
            m_iAryFallHeight[size_t(r)][size_t(c)] = removed;
            if (m_iListSushiFiller.empty()) {
                // The other columns still fall; cells without a drop-in keep a removed symbol, so
                // the board must not be evaluated after false.
                whole = false;
                continue;
            }
            unit(r, c).m_iIconIndex = m_iListSushiFiller.front();
            m_iListSushiFiller.pop_front();
        }
    }
    return whole;
}

Board CGameService015Data::getUnitsFallHight() const {
    Board fall{};
    for (int r = 0; r < m_iSushiRowNum; ++r)
        for (int c = 0; c < m_iSushiColNum; ++c)
            if (r * m_iSushiColNum + c < TOTAL_SLOT_NUM)
                fall[size_t(r * m_iSushiColNum + c)] = m_iAryFallHeight[size_t(r)][size_t(c)];
    return fall;
}

// Depth-first walk; the caller has already put the starting cell in the cluster. Checking a cell
// on entry keeps it from being added twice. A bonus cell is flagged and ends the walk, so its
// cluster stays at one cell and cannot win.
void CGameService015Checker::growCluster(CGameService015UnitData& cell, int icon,
                                         std::vector<CGameService015UnitData*>& cluster) const {
    cell.m_bIsChecked = true;
    if (cell.m_iIconIndex == BONUS_ICON) {
        cell.m_bIsBonus = true;
        return;
    }
    for (CGameService015UnitData* next : cell.m_listNeighbor) {
        if (next->m_bIsChecked || next->m_iIconIndex == BONUS_ICON) continue;
        if (next->m_iIconIndex == WILD_ICON || next->m_iIconIndex == icon) {
            cluster.push_back(next);
            growCluster(*next, icon, cluster);
        }
    }
}

CGameService015Checker::Result CGameService015Checker::checkSlotData(CGameService015Data& board) const {
    Result out;
    CGameService015SpinData& spin = out.spin;
    int combo = 0;
    float total = 0;
    const int rows = board.iRowLength(), columns = board.iColumLength();
    for (;;) {
        board.resetCheckData();
        spin.m_iListBonusUnits.clear();
        Board snapshot{};
        float stepOdds = 0;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                auto& cell = board.unit(r, c);
                const int index = r * columns + c;
                if (index < TOTAL_SLOT_NUM) snapshot[size_t(index)] = cell.m_iIconIndex;
                // Wilds start no group, so a patch of wilds alone pays nothing.
                if (!cell.m_bIsChecked && cell.m_iIconIndex != WILD_ICON) {
                    std::vector<CGameService015UnitData*> cluster{&cell};
                    const int icon = cell.m_iIconIndex;
                    growCluster(cell, icon, cluster);
                    const bool wins = int(cluster.size()) >= MIN_LINK_NUM;
                    // Every cell pays: four cells of symbol 2 give 0.2 × 4 = 0.8. The bounds check
                    // keeps a symbol outside the table from indexing it.
                    if (wins && icon >= 0 && icon < int(kIconOdds.size()))
                        stepOdds += kIconOdds[size_t(icon)] * static_cast<float>(cluster.size());
                    for (CGameService015UnitData* member : cluster) {
                        // Releasing the wild lets it join a neighbouring group of another symbol
                        // too; it then counts in both. Its linked flag stays set if this group
                        // won.
                        if (member->m_iIconIndex == WILD_ICON) member->m_bIsChecked = false;
                        if (wins) member->m_bIsLinked = true;
                    }
                }
                if (cell.m_bIsBonus) spin.m_iListBonusUnits.push_back(index);
            }
        // A second pass is needed because a group can link a wild that the scan had already gone
        // past.
        std::vector<int32_t> removed;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                if (board.unit(r, c).m_bIsLinked) removed.push_back(r * columns + c);
        // The last, winless board is recorded too, with odds 0 and no removed cells. The odds in
        // the list are before the multiplier.
        spin.m_iAryListSushiData.push_back(snapshot);
        spin.m_fListWinOdds.push_back(stepOdds);
        total += stepOdds * kComboAddition[size_t(combo)];
        const bool won = !removed.empty();
        spin.m_iAryListRewardUnits.push_back(std::move(removed));
        if (!won) break;
        // The level rises after the step is paid, so 0.8 won in the second step adds 0.8 × 1.5 =
        // 1.2. From the sixth step on the multiplier stays at 6.
        combo = std::min(combo + 1, int(kComboAddition.size()) - 1);
        // The win that led here is already in the total; only its fall is left out of the list.
        if (!board.tryEliminateLinkedUnit()) {
            out.cutShort = true;
            break;
        }
        ++out.eliminations;
        spin.m_iAryListFallHeight.push_back(board.getUnitsFallHight());
        if (out.eliminations >= MAX_ELIMINATIONS) {
            out.cutShort = true;
            break;
        }
    }
    // The reward's bet is still 0 here; the caller sets it before asking for money.
    out.reward.m_fTotalWinOdds = total;
    return out;
}

}  // namespace GameService015
