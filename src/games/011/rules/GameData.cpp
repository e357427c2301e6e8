/*
 * Plays a whole spin by the rules, with no scene involved. playSpin has one LineCheck evaluate the
 * board, turns its wins into a mask of removed cells, draws refills from the extra symbols in
 * refillOrder's order and lets cascade build the next board, until an evaluation lists nothing.
 * The line table, the mask and the refill order share the cell numbering reel × 3 + row, so a
 * change to it has to reach all of them.
 */
#include "games/011/rules/GameData.h"

namespace GameService011 {

const std::array<std::array<int, BAR_COUNT>, LINE_COUNT> GameData::m_LineRule{{
    {1, 4, 7, 10, 13},
    {0, 3, 6, 9, 12},
    {2, 5, 8, 11, 14},
    {0, 4, 8, 10, 12},
    {2, 4, 6, 10, 14},
    {0, 4, 6, 10, 12},
    {2, 4, 8, 10, 14},
    {0, 3, 7, 11, 14},
    {2, 5, 7, 9, 12},
    {0, 3, 8, 9, 12},
    {2, 5, 6, 11, 14},
    {1, 3, 7, 9, 13},
    {1, 5, 7, 11, 13},
    {1, 3, 6, 9, 13},
    {1, 5, 8, 11, 13},
}};

// Rows are the run length less three, columns the symbol: five of symbol 0 reads row 2, column 0,
// so a bet of 100 pays 1200.
const std::array<std::array<float, 6>, 3> GameData::m_fAryWinRule{{
    {0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f},
    {2.4f, 2.0f, 1.6f, 1.2f, 0.8f, 0.4f},
    {12.0f, 10.0f, 8.0f, 6.0f, 4.0f, 2.0f},
}};

// A run outside the table pays 0 instead of indexing past it. Truncation can also give 0: three of
// symbol 5 at a bet of 5 comes to 0.5.
int64_t LineCheck::pay(int symbol, int count, int64_t bet) {
    if (symbol < 0 || symbol > 5 || count < 3 || count > 5) return 0;
    // Single precision, truncated toward zero, as the machine pays it.
    return static_cast<int64_t>(GameData::m_fAryWinRule[size_t(count - 3)][size_t(symbol)] * static_cast<float>(bet));
}

void LineCheck::CheckData(const Board& board, int64_t bet, CheckCallBack callback) {
    // An empty callback does not take the place, so a later call can still set one.
    if (!m_CheckCallBack) m_CheckCallBack = std::move(callback);
    m_bBonus = false;
    m_iBetMoney = bet;
    m_iAryIconData = board;
    m_AryLineData.clear();
    CheckBonus();
    for (int line = 0; line < LINE_COUNT; ++line) CheckNextLine(line);
    if (m_CheckCallBack) m_CheckCallBack(m_AryLineData, m_bBonus);
}

void LineCheck::CheckBonus() {
    LineData entry;
    // The qualified name is needed: inside LineCheck a plain MAX_UNIT is the class's 5 and would
    // cover only the first five cells.
    for (int cell = 0; cell < GameService011::MAX_UNIT; ++cell)
        if (m_iAryIconData[size_t(cell)] == BONUS_TYPE) entry.m_iAryUnitData.push_back(cell);
    m_iBonusCount = int(entry.m_iAryUnitData.size());
    if (m_iBonusCount < BONUS_COUNT) return;
    m_bBonus = true;
    entry.m_bBonus = true;
    m_AryLineData.push_back(std::move(entry));
}

void LineCheck::CheckNextLine(int line) {
    const auto& cells = GameData::m_LineRule[size_t(line)];
    int symbol = m_iAryIconData[size_t(cells[0])];
    if (symbol == BONUS_TYPE) return;
    LineData win;
    win.m_iAryUnitData.push_back(cells[0]);
    // Counts the cells after the first, so WIN_COUNT 2 means a run of three, and pay is given n +
    // 1.
    int n = 0;
    // MAX_UNIT is the class's 5 here, the number of cells in a line.
    for (int reel = 1; reel < MAX_UNIT; ++reel) {
        const int next = m_iAryIconData[size_t(cells[size_t(reel)])];
        if (next == WILD_TYPE || next == symbol) {
        } else if (symbol == WILD_TYPE) {
            if (next == BONUS_TYPE) break;
            // The first other symbol after leading wilds becomes the run's symbol: 6, 6, 2, 6, 3
            // ends with n = 3, four of symbol 2, and pays 1.6 times the bet.
            symbol = next;
        } else {
            break;
        }
        ++n;
        win.m_iAryUnitData.push_back(cells[size_t(reel)]);
    }
    // Wilds alone, or a run of an emptied cell, pay nothing.
    if (n < WIN_COUNT || symbol < 0 || symbol >= WILD_TYPE) return;
    win.m_iLine = line;
    win.m_iScore = pay(symbol, n + 1, m_iBetMoney);
    m_AryLineData.push_back(std::move(win));
}

int64_t lineWin(const std::vector<LineData>& wins) {
    int64_t sum = 0;
    for (const LineData& win : wins) sum += win.m_iScore;
    return sum;
}

std::array<bool, MAX_UNIT> removedCells(const Board& board, const std::vector<LineData>& wins, bool bonus) {
    std::array<bool, MAX_UNIT> removed{};
    if (bonus)
        for (int cell = 0; cell < MAX_UNIT; ++cell)
            if (board[size_t(cell)] == BONUS_TYPE) removed[size_t(cell)] = true;
    for (const LineData& win : wins)
        if (win.m_iLine >= 0 && win.m_iLine < LINE_COUNT)
            for (const int cell : GameData::m_LineRule[size_t(win.m_iLine)]) removed[size_t(cell)] = true;
    return removed;
}

std::array<int, BAR_COUNT> removedPerReel(const std::array<bool, MAX_UNIT>& removed) {
    std::array<int, BAR_COUNT> lost{};
    for (int cell = 0; cell < MAX_UNIT; ++cell)
        if (removed[size_t(cell)]) ++lost[size_t(cell / BAR_UNIT)];
    return lost;
}

// For losses of 3, 0, 1, 0, 2 the order is cell 2, then 1 and 13, then 0, 6 and 12.
std::vector<int> refillOrder(const std::array<int, BAR_COUNT>& lost) {
    std::vector<int> order;
    for (int row = BAR_UNIT - 1; row >= 0; --row)
        for (int reel = 0; reel < BAR_COUNT; ++reel)
            if (lost[size_t(reel)] > row) order.push_back(cellOf(reel, row));
    return order;
}

Board cascade(const Board& board, const std::array<bool, MAX_UNIT>& removed,
              const std::array<std::array<int, BAR_UNIT>, BAR_COUNT>& fresh) {
    Board next{};
    for (int reel = 0; reel < BAR_COUNT; ++reel) {
        std::vector<int> stay;
        for (int row = 0; row < BAR_UNIT; ++row)
            if (!removed[size_t(cellOf(reel, row))]) stay.push_back(board[size_t(cellOf(reel, row))]);
        const int lost = BAR_UNIT - int(stay.size());
        for (int row = 0; row < lost; ++row) next[size_t(cellOf(reel, row))] = fresh[size_t(reel)][size_t(row)];
        // With only the middle cell removed, lost is 1: the top symbol drops to row 1, the bottom
        // one stays in row 2, and row 0 is new.
        for (size_t k = 0; k < stay.size(); ++k) next[size_t(cellOf(reel, lost + int(k)))] = stay[k];
    }
    return next;
}

SpinPlay playSpin(const Board& first, const std::vector<int>& extras, int64_t bet) {
    SpinPlay play;
    LineCheck check;
    Board board = first;
    // A pass that continues has removed at least one cell and needs an extra symbol for it, so the
    // length of extras bounds the loop.
    for (;;) {
        check.CheckData(board, bet);
        ++play.evaluations;
        // Refers to the checker's own list, which the next CheckData clears, so the removed cells
        // must be worked out before that.
        const std::vector<LineData>& wins = check.wins();
        const int64_t stepWin = lineWin(wins);
        play.stepWins.push_back(stepWin);
        play.win += stepWin;
        if (check.bonus()) ++play.bonusEvaluations;
        // The bonus entry is in the list too, so three bonus symbols without a line pay still
        // cascade.
        if (wins.empty()) return play;
        const auto removed = removedCells(board, wins, check.bonus());
        std::array<std::array<int, BAR_UNIT>, BAR_COUNT> fresh{};
        for (const int cell : refillOrder(removedPerReel(removed))) {
            if (play.extrasUsed >= int(extras.size())) {
                // The pays counted so far stay in the result, and the unfinished step is not
                // counted as a cascade.
                play.complete = false;
                return play;
            }
            fresh[size_t(cell / BAR_UNIT)][size_t(cell % BAR_UNIT)] = extras[size_t(play.extrasUsed++)];
        }
        board = cascade(board, removed, fresh);
        ++play.cascades;
    }
}

}  // namespace GameService011
