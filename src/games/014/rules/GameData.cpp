/*
 * Converts boards between the flat cell array and the per-reel form, prices paths and scatters,
 * and evaluates a stopped board. CheckData clears the last evaluation, collects the scatter win,
 * then walks from the two cells of reel 0 through matching neighbours. Wins and pays are added in
 * pairs, so an index fits both lists. The score, path count and cell list are working members that
 * the walk shares and that are reset for each starting cell.
 */
#include "games/014/rules/GameData.h"

#include <algorithm>

namespace GameService014 {

Reels reelsOf(const Board& board) {
    Reels reels;
    for (int reel = 0; reel < BAR_COUNT; ++reel)
        for (int row = 0; row < kRows[size_t(reel)]; ++row)
            reels[size_t(reel)].push_back(board[size_t(cellOf(reel, row))]);
    return reels;
}

// Cells that a short reel does not fill stay 0, which is the wild.
Board boardOf(const Reels& reels) {
    Board board{};
    for (int reel = 0; reel < BAR_COUNT; ++reel)
        for (int row = 0; row < kRows[size_t(reel)] && row < int(reels[size_t(reel)].size()); ++row)
            board[size_t(cellOf(reel, row))] = reels[size_t(reel)][size_t(row)];
    return board;
}

int scatterCount(const Board& board) {
    return int(std::count(board.begin(), board.end(), SCATTER_TYPE));
}

bool playable(const Board& board) {
    return std::all_of(board.begin(), board.end(), isSymbol) && scatterCount(board) <= kMostScatters;
}

// A factor of 0.5 at a bet of 75 gives 37.5 and pays 37. Paths are truncated one by one before
// they are summed, so adding their factors first could change the pay.
int64_t payOf(float factor, int64_t bet) {
    return int64_t(factor * float(bet));
}

int64_t pathPay(int symbol, int cells, int64_t bet) {
    if (symbol < 1 || symbol > 8 || cells < 3 || cells > BAR_COUNT) return 0;
    // Four cells of symbol 2 read row 1, column 1, a factor of 4.0, so a bet of 100 pays 400.
    return payOf(g_arrfWinRule[size_t(cells - 3)][size_t(symbol - 1)], bet);
}

int64_t scatterPay(int count, int64_t bet) {
    if (count < 3 || count > kMostScatters) return 0;
    return payOf(g_arrfScatter[size_t(count - 3)], bet);
}

// The bonus path's −1 is a marker, and adding it would take one off the sum.
int64_t LineCheck::total() const {
    int64_t sum = 0;
    for (const int64_t pay : m_listScore)
        if (pay > 0) sum += pay;
    return sum;
}

bool LineCheck::bonus() const {
    return std::find(m_listScore.begin(), m_listScore.end(), kBonusPay) != m_listScore.end();
}

void LineCheck::CheckData(int64_t bet, const Reels& board, CheckEndCallBack callback) {
    if (!m_CheckCallBack && callback) m_CheckCallBack = std::move(callback);
    m_iBetMoney = bet;
    m_listLineResult.clear();
    m_listScore.clear();
    CheckScatter(board);
    CheckLine(board);
    if (m_CheckCallBack) m_CheckCallBack(m_listLineResult, m_listScore);
}

void LineCheck::CheckScatter(const Reels& board) {
    m_listScatter.clear();
    m_iScore = 0;
    m_iScatterCount = 0;
    for (int reel = 0; reel < BAR_COUNT; ++reel)
        for (int row = 0; row < int(board[size_t(reel)].size()); ++row)
            if (board[size_t(reel)][size_t(row)] == SCATTER_TYPE) {
                m_listScatter.push_back(cellOf(reel, row));
                ++m_iScatterCount;
            }
    if (m_iScatterCount < 3) return;
    getScore(SCATTER_TYPE, m_iScatterCount);
    if (m_iScore <= 0) return;
    m_listLineResult.push_back(m_listScatter);
    m_listScore.push_back(m_iScore);
}

void LineCheck::CheckLine(const Reels& board) {
    for (int row = 0; row < kRows[0] && row < int(board[0].size()); ++row) {
        const int s = board[0][size_t(row)];
        if (s == SCATTER_TYPE || s == WILD_TYPE) continue;
        m_listDataResult.clear();
        m_iScore = 0;
        m_iPaths = 0;
        CheckNextLine(board, s, 0, row, {});
        // An ordinary walk lists its start cell at once, while a bonus walk lists cells only for a
        // path that reaches the last reel, so an empty list here means no bonus.
        if (m_listDataResult.empty()) continue;
        if (s == BONUS_TYPE) {
            m_listLineResult.push_back(m_listDataResult);
            m_listScore.push_back(kBonusPay);
        } else if (m_iPaths > 0 && m_iScore > 0) {
            // A win and its pay go in together: a row whose paths reached reel 2 pays, whichever reel its walk
            // visited last.
            m_listLineResult.push_back(m_listDataResult);
            m_listScore.push_back(m_iScore);
        }
    }
}

// Tells whether this cell matches, whatever its path earns, so the caller can see if its own path
// was carried on. Two matching cells in reel 1 that lead to one in reel 2, with no match in reel
// 3, make two paths of three: symbol 1 at a bet of 100 pays 240 twice, and the reel 2 cell is
// listed twice.
bool LineCheck::CheckNextLine(const Reels& board, int symbol, int reel, int row, const std::vector<int>& path) {
    const std::vector<int>& cells = board[size_t(reel)];
    if (row < 0 || row >= int(cells.size()) || row >= kRows[size_t(reel)]) return false;
    const int shown = cells[size_t(row)];
    if (shown != symbol && shown != WILD_TYPE) return false;
    const int cell = cellOf(reel, row);
    if (symbol != BONUS_TYPE) m_listDataResult.push_back(cell);
    std::vector<int> next = path;
    next.push_back(cell);
    if (reel == BAR_COUNT - 1) {
        scorePath(symbol, next);
    } else if (reel < 2) {
        for (int r = 0; r < kRows[size_t(reel + 1)]; ++r) CheckNextLine(board, symbol, reel + 1, r, next);
    } else {
        const bool same = CheckNextLine(board, symbol, reel + 1, row, next);
        const bool below = CheckNextLine(board, symbol, reel + 1, row + 1, next);
        // Scoring where neither neighbour carries the path on keeps its shorter beginnings from
        // being paid as well.
        if (!same && !below) scorePath(symbol, next);
    }
    return true;
}

void LineCheck::scorePath(int symbol, const std::vector<int>& path) {
    ++m_iPaths;
    if (symbol == BONUS_TYPE) {
        if (int(path.size()) == BAR_COUNT) m_listDataResult.insert(m_listDataResult.end(), path.begin(), path.end());
        return;
    }
    getScore(symbol, int(path.size()));
}

void LineCheck::getScore(int symbol, int count) {
    m_iScore += symbol == SCATTER_TYPE ? scatterPay(count, m_iBetMoney) : pathPay(symbol, count, m_iBetMoney);
}

}  // namespace GameService014
