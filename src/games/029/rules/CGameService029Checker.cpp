/*
 * Turns a board and two bets into a spin record and a reward record. `checkSlotData` resets both
 * records, lists the bonus cells, then has `checkLine` add the result of each line and side to
 * them. Since the sides share one reward record, its total and its cells cover both bets.
 * `evaluate` wraps the same path for callers that hold only a board and two amounts.
 */
#include "games/029/rules/CGameService029Checker.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace GameService029 {

void CGameService029Checker::checkSlotData(const CGameService029GameData& slotData, CGameService029SpinData& spinData,
                                           CGameService029RewardData& rewardData) const {
    // The board must hold `kCells` entries, row after row, as the column is taken from the
    // remainder by `kColumns`.
    const std::vector<int32_t> board = slotData.getSlotData();
    spinData = CGameService029SpinData(true, board);
    for (int cell = 0; cell < kCells; ++cell) {
        if (board[size_t(cell)] != BONUS) continue;
        spinData.m_iListBonusUnits.push_back(cell);
        if (cell % kColumns != MIDDLE_COLUMN) spinData.m_iListForecastBonus.push_back(cell);
    }
    spinData.m_iEnterBonusMinNum = MIN_BONUS_REQUIRE;
    rewardData = CGameService029RewardData{};
    rewardData.m_iTotalBet = slotData.m_iBet_L + slotData.m_iBet_R;
    for (int line = 0; line < kLines; ++line) {
        // A side without a bet is not read at all, so it adds neither winning lines nor forecast
        // cells.
        if (slotData.m_iBet_L > 0) checkLine(true, line, board, slotData.m_iBet_L, spinData, rewardData);
        if (slotData.m_iBet_R > 0) checkLine(false, line, board, slotData.m_iBet_R, spinData, rewardData);
    }
}

std::vector<std::vector<int>> CGameService029Checker::getLinkRule() const {
    std::vector<std::vector<int>> lines;
    // The position in the outer list is the line number that `addRewardLine` receives.
    for (const auto& cells : kLineCells) lines.emplace_back(cells.begin(), cells.end());
    return lines;
}

void CGameService029Checker::checkLine(bool fromLeft, int line, const std::vector<int32_t>& board, int32_t bet,
                                       CGameService029SpinData& spinData, CGameService029RewardData& rewardData) {
    std::array<int, NUM_PER_CHECK> cells = kLineCells[size_t(line)];
    // With the cells reversed, the rest of the method reads from index 0 for either side.
    if (!fromLeft) std::reverse(cells.begin(), cells.end());
    std::array<int, NUM_PER_CHECK> symbols{};
    for (int i = 0; i < NUM_PER_CHECK; ++i) symbols[size_t(i)] = board[size_t(cells[size_t(i)])];
    const int first = symbols[0];
    // A wild at the edge has no pay row (wilds belong to the middle reels): that side reads nothing.
    if (first < 0 || first > BONUS) return;
    // One bit per symbol: symbol 3 is shut out when bit 3 of the side's mask is set. The range
    // check above keeps the shift and the `kOdds` row valid.
    if (((fromLeft ? kExcludedFromLeft : kExcludedFromRight) >> first) & 1) return;
    int64_t c = bet;  // a side's largest bet times the wilds' multipliers passes the range of 32 bits
    int run = 1;
    // A wild extends the run and multiplies the bet; the first other symbol ends it. For A, a wild
    // of 2, A, B the run is 3 and `c` is twice the bet. Wilds of 2 and 3 in one run give six
    // times, and those beyond the break do not count.
    for (; run < NUM_PER_CHECK; ++run) {
        const int symbol = symbols[size_t(run)];
        if (isWild(symbol)) {
            c *= wildMultiplier(symbol);
        } else if (symbol != first) {
            break;
        }
    }
    if (run >= MIN_LINKED_NUM) {
        for (int i = 0; i < run; ++i) {
            // A cell stays listed once and moves to the end: 5, 6, 7 followed by a run over 6, 2
            // becomes 5, 7, 6, 2.
            std::erase(rewardData.m_iListRewardUnit, cells[size_t(i)]);
            rewardData.m_iListRewardUnit.push_back(cells[size_t(i)]);
        }
        rewardData.addRewardLine(fromLeft, line);
        // The shortest paying run reads column 0 of the symbol's odds, and each further cell moves
        // one column on.
        const float pay = kOdds[size_t(first)][size_t(run - MIN_LINKED_NUM)] * static_cast<float>(c);
        // Truncated toward zero; a sum past the range stays at its top rather than wrapping.
        const int64_t sum = int64_t(rewardData.m_iTotalReward) + static_cast<int64_t>(pay);
        rewardData.m_iTotalReward = int32_t(std::min<int64_t>(sum, INT32_MAX));
    }
    // Independent of a win: a wild from `WILDx3` up in second place marks the first two cells even
    // if the run is too short to pay.
    if (run >= 2 && symbols[1] >= WILDx3) {
        spinData.addForecastFXData(cells[0]);
        spinData.addForecastFXData(cells[1]);
    }
}

std::pair<CGameService029SpinData, CGameService029RewardData> CGameService029Checker::evaluate(
    const std::vector<int32_t>& board, int32_t betLeft, int32_t betRight) {
    CGameService029GameData data;
    data.setSlotData(board);
    data.m_iBet_L = betLeft;
    data.m_iBet_R = betRight;
    std::pair<CGameService029SpinData, CGameService029RewardData> out;
    CGameService029Checker().checkSlotData(data, out.first, out.second);
    return out;
}

}  // namespace GameService029
