/*
 * Evaluates a board line by line and reports the wins through a callback. For each line
 * CheckNextLine copies four symbols into m_LineIconData, CheckIcon decides whether they match, and
 * setData records the win and its pay. These steps share member state, so CheckNextLine must run
 * before CheckIcon, and the line bet must be set before a score is computed.
 */
#include "games/007/rules/GameRule.h"

namespace GameService007 {

int64_t LineCheck::lineBetOf(int64_t bet) {
    // A total bet of 155 gives 15.5 and so a line bet of 15.
    return static_cast<int64_t>(static_cast<float>(bet) * 0.1f);
}

void LineCheck::CheckData(const Board& board, int64_t bet, CheckEndCallBack callback) {
    m_iAryIconData = board;
    m_CheckCallBack = std::move(callback);
    m_bBonus = m_bFreeBonus = false;
    m_iBetMoney = lineBetOf(bet);
    m_AryLineData.clear();
    for (int line = 0; line < GameRule::kLines; ++line) {
        CheckNextLine(line);
        CheckIcon(line);
    }
    if (m_CheckCallBack) m_CheckCallBack(m_AryLineData, m_bBonus, m_bFreeBonus);
}

void LineCheck::CheckNextLine(int line) {
    for (int p = 0; p < 4; ++p)
        m_LineIconData[size_t(p)] = m_iAryIconData[size_t(GameRule::m_LineRule[size_t(line)][size_t(p)])];
}

void LineCheck::CheckIcon(int line) {
    const auto& cells = GameRule::m_LineRule[size_t(line)];
    int current = m_LineIconData[0];
    std::vector<int> win{cells[0]};
    int matches = 0;
    // The first symbol that is not a wild fixes what the line is worth. For wild, 2, wild, 2 the
    // current symbol turns from wild to 2 at the second cell and matches reaches 3.
    for (int p = 1; p < 4; ++p) {
        const int next = m_LineIconData[size_t(p)];
        if ((current != BONUS_TYPE && next == WILD_TYPE) || next == current) {
            win.push_back(cells[size_t(p)]);
            ++matches;
        } else if (current != WILD_TYPE) {
            break;
        } else if (next == BONUS_TYPE) {
            // Only wilds so far: a bonus symbol behind them is passed over and counts nothing.
            continue;
        } else {
            current = next;
            win.push_back(cells[size_t(p)]);
            ++matches;
        }
    }
    // The first cell is not counted, so 3 matches mean four cells. A line that passed over a bonus
    // symbol can reach 2 at most and never wins.
    if (matches >= WIN_COUNT) setData(win, line, current, matches);
}

void LineCheck::setData(const std::vector<int>& cells, int line, int symbol, int) {
    LineData data;
    data.iAryUnitData = cells;
    data.iLine = line;
    data.iIconType = symbol;
    // Inserting at the front keeps bonus lines ahead of the paying ones, whichever line number
    // they were found on.
    if (symbol == BONUS_TYPE) {
        data.bBonus = true;
        data.iLine = -1;
        m_bBonus = true;
        m_AryLineData.insert(m_AryLineData.begin(), std::move(data));
        return;
    }
    if (symbol != kEmpty) {
        data.iScore = getScore(symbol);
        if (symbol == WILD_TYPE) m_bFreeBonus = true;
    }
    m_AryLineData.push_back(std::move(data));
}

int64_t LineCheck::getScore(int symbol) const {
    // A value without a pay factor (6 to 9 from a block) pays nothing.
    if (symbol < 0 || symbol >= static_cast<int>(GameRule::g_fAryWinRule.size())) return 0;
    // At a total bet of 100 the line bet is 10, so a line of symbol 2 pays 10 × 10 = 100.
    return static_cast<int64_t>(GameRule::g_fAryWinRule[size_t(symbol)] * static_cast<float>(m_iBetMoney));
}

int64_t winOf(const std::vector<LineData>& lines) {
    int64_t win = 0;
    for (const LineData& line : lines) win += line.iScore;
    return win;
}

}  // namespace GameService007
