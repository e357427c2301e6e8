/*
 * Works out a result's win and the cells and lines to highlight. checkSlotData clears both
 * outputs, then tries the whole-board prizes, the line codes and the sevens in that order, each
 * adding to the same m_iPlayerWin. A whole-board prize may end the evaluation early. The functions
 * keep no state between results, so evaluate can use a temporary checker.
 */
#include "games/004/rules/CGameService004Checker.h"

#include <algorithm>
#include <vector>

namespace GameService004 {

namespace {

using Data = CGameService004GameData;

template <size_t N>
uint32_t oddsAt(const std::array<int, N>& table, int index) {
    // An index outside the table gives odds of 0, so an unknown code pays nothing instead of
    // reading past the end.
    return index >= 0 && static_cast<size_t>(index) < N ? static_cast<uint32_t>(table[index]) : 0;
}

// Wins wrap at 32 bits, as the figure on the wire does.
void pay(CGameService004RewardData& reward, int32_t stake, uint32_t odds) {
    reward.m_iPlayerWin += static_cast<uint32_t>(stake) * odds;
}

void highlightAll(CGameService004RewardData& reward) {
    for (int cell = 0; cell < kCells; ++cell) reward.m_iListRewardUnits.push_back(cell);
}

}  // namespace

void CGameService004Checker::checkSlotData(const Data& gameData, CGameService004SpinData& spinData,
                                           CGameService004RewardData& rewardData) const {
    spinData = CGameService004SpinData{};
    spinData.setBoard(gameData.m_iArySpinData);
    rewardData = CGameService004RewardData{};
    // When this returns true, line codes are ignored, bonus lines among them, and so are scattered
    // sevens.
    if (checkAllSame(gameData, rewardData)) return;
    checkLine(gameData, rewardData);
    checkSpecial(gameData, rewardData);
}

CGameService004RewardData CGameService004Checker::evaluate(const Board& board, const LineCodes& codes, int64_t bet) {
    CGameService004SpinData spin;
    CGameService004RewardData reward;
    CGameService004Checker().checkSlotData(Data::of(board, codes, bet), spin, reward);
    return reward;
}

bool CGameService004Checker::checkAllSame(const Data& data, CGameService004RewardData& reward) {
    const Board& b = data.m_iArySpinData;
    const auto all = [&](auto test) { return std::all_of(b.begin(), b.end(), test); };
    // Tested first, so nine equal fruits get their own odds and not the all-fruit prize. Nine
    // cells of 0 also end here, highlighted but with no win.
    if (all([&](int s) { return s == b[0]; })) {
        highlightAll(reward);
        pay(reward, data.m_iBet, oddsAt(Data::m_iAryAllRewardOdds, isSymbol(b[0]) ? b[0] : -1));
        return true;
    }
    if (all(isFruit)) {
        highlightAll(reward);
        pay(reward, data.m_iBet, Data::ALL_FRUIT_ODDS);
        // Unlike the other board prizes this one lets the evaluation go on, so line wins are added
        // to it: at a bet of 80 the board gives 1200 and the lines come on top.
        return false;
    }
    if (all(isSeven)) {
        highlightAll(reward);
        pay(reward, data.m_iBet, Data::ALL_7_ODDS);
        return true;
    }
    if (all(isBar)) {
        highlightAll(reward);
        pay(reward, data.m_iBet, Data::ALL_BAR_ODDS);
        return true;
    }
    return false;
}

void CGameService004Checker::checkLine(const Data& data, CGameService004RewardData& reward) {
    for (int line = 0; line < kLines; ++line) {
        const int code = data.m_iAryLineRewardState[line];
        const auto& cells = m_iAryCheckerRule[line];
        // Code 11 is also CHERRY_NONE, the base for counting cherries, so it has to be handled
        // before the paying codes. Its cells go to the bonus list and the line is not listed as a
        // win.
        if (code == BONUS_LINE) {
            reward.m_iListBonusUnits.insert(reward.m_iListBonusUnits.end(), cells.begin(), cells.end());
            continue;
        }
        if (code <= 0) continue;
        reward.m_iListRewardLine.push_back(line);
        // Cherry codes light just the leading cells: code 13 lights 13 − 11 = 2 and, at a line bet
        // of 30, pays 30 × 5 = 150. Other codes light all three.
        const int shown = code == CHERRY_X1 || code == CHERRY_X2 ? code - CHERRY_NONE : 3;
        reward.m_iListRewardUnits.insert(reward.m_iListRewardUnits.end(), cells.begin(), cells.begin() + shown);
        pay(reward, data.m_iLineBet, oddsAt(Data::m_iAryLineRewardOdds, code));
    }
}

// Counts sevens wherever they lie. Three red and one blue use the mixed table at 4, which is odds
// 5, or 400 at a bet of 80. A single seven pays nothing and is not highlighted. Nine sevens have
// ended in checkAllSame, so the tables stop at eight.
void CGameService004Checker::checkSpecial(const Data& data, CGameService004RewardData& reward) {
    std::vector<int> cells;
    int red = 0, blue = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        const int s = data.m_iArySpinData[cell];
        if (!isSeven(s)) continue;
        cells.push_back(cell);
        (s == kRed7 ? red : blue) += 1;
    }
    uint32_t odds = 0;
    if (red > 0 && blue > 0)
        odds = oddsAt(Data::m_iAry7RewardOdds, red + blue);
    else if (red >= 2)
        odds = oddsAt(Data::m_iAryRed7RewardOdds, red);
    else if (blue >= 2)
        odds = oddsAt(Data::m_iAryBlue7RewardOdds, blue);
    else
        return;
    reward.m_iListSpRewardUnits = std::move(cells);
    pay(reward, data.m_iBet, odds);
}

}  // namespace GameService004
