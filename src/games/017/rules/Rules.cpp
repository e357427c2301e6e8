/*
 * Scores boards and works out what they set off: lines of three, a board of one ordinary symbol,
 * scattered specials, the held cells of a respin and the free series. `evaluate` runs `checkBoard`
 * over the boards in order and sums their wins, then decides the free series from the count of
 * final boards, so `DataCount` must be filled beforehand. `freeGamesWon` reaches the free games
 * another way, from the lines of 8s on a single board.
 */
#include "games/017/rules/Rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Pays.h"

namespace GameService017 {

namespace {

using base::addPay;

// `symbol` receives the line's first cell even when the result is false, so it means something
// only after a true result.
bool lineOf(const Board& board, int line, int& symbol) {
    const auto& cells = GameRule::m_LineRule[size_t(line)];
    symbol = board[size_t(cells[0])];
    return board[size_t(cells[1])] == symbol && board[size_t(cells[2])] == symbol;
}

}  // namespace

int32_t GameRule::getScore(int symbol, bool all, int32_t bet) {
    // Specials leave before the table is indexed; row 1 pays a full board, row 0 a single line.
    if (!isOrdinary(symbol)) return 0;
    return base::factorPay(m_fAryWinRule[all ? 1 : 0][size_t(symbol)], bet);
}

int32_t GameRule::dharmaScore(int count, int32_t bet) {
    if (count < kSpecialsLeast || count > kCells) return 0;
    // The product is taken in 64 bits and capped: a bet of 100,000,000 at a factor of 50 gives
    // 2,147,483,647 instead of overflowing.
    return int32_t(std::min<int64_t>(int64_t(bet) * int64_t(m_fAryWinDharmaRule[size_t(count)]),
                                     std::numeric_limits<int32_t>::max()));
}

WinData LineCheck::checkBoard(const Board& board, bool finalBoard, int32_t bet) {
    WinData win;
    const bool allEqual = std::all_of(board.begin(), board.end(), [&](int s) { return s == board[0]; });
    if (allEqual && isOrdinary(board[0])) {
        addPay(win.m_iWinScore, GameRule::getScore(board[0], true, bet));
        win.m_bAll = true;
    }
    // Nine equal cells would match every line, so lines are skipped: an ordinary symbol is paid
    // once as a full board, and nine equal specials list no line.
    if (!allEqual)
        for (int line = 0; line < kLines; ++line) {
            int symbol = 0;
            if (!lineOf(board, line, symbol)) continue;
            if (isOrdinary(symbol)) {
                addPay(win.m_iWinScore, GameRule::getScore(symbol, false, bet));
                win.m_list_iLine.push_back(line);
            } else if (symbol == kEight) {
                // A line of 8s is listed without adding to the score.
                win.m_list_iLine.push_back(line);
            }
        }
    // Specials pay by their number on a final board only; a respin's first board collects the
    // cells to hold instead, though its lines have paid above.
    if (finalBoard) {
        std::vector<int> specials;
        for (int cell = 0; cell < kCells; ++cell)
            if (isSpecial(board[size_t(cell)])) specials.push_back(cell);
        if (int(specials.size()) >= kSpecialsLeast) {
            addPay(win.m_iWinScore, GameRule::dharmaScore(int(specials.size()), bet));
            win.m_list_Dharma = std::move(specials);
        }
    } else {
        std::vector<int> held;
        for (int cell = 0; cell < kCells; ++cell) {
            const int s = board[size_t(cell)];
            if (s == kSeven || s == kEight || s == kRespinSymbol) held.push_back(cell);
            if (s == kRespinSymbol) win.m_bRespin = true;
        }
        // Without a 9 there is no respin, so 7s and 8s alone hold nothing.
        if (win.m_bRespin) win.m_listAryiLockUnit = std::move(held);
    }
    return win;
}

std::shared_ptr<AllWinData> LineCheck::evaluate(int32_t bet, const ResultData& result) {
    if (result.m_listAryiIconData.empty()) return nullptr;
    auto all = std::make_shared<AllWinData>();
    all->m_ResultData = result;
    for (size_t k = 0; k < result.m_listAryiIconData.size(); ++k) {
        // A board without a tag of its own counts as final.
        const bool finalBoard = k >= result.m_listIRespinTag.size() || result.m_listIRespinTag[k] == 0;
        WinData win = checkBoard(result.m_listAryiIconData[k], finalBoard, bet);
        addPay(all->AllWinScore, win.m_iWinScore);
        all->m_listWinData.push_back(std::move(win));
    }
    // A series needs ten more final boards than the spin's own: fewer start nothing (a series of none would show no
    // count and play no game).
    const int count = freeGameCount(result.DataCount);
    if (result.m_listAryiIconData.size() >= 4 && count > 0) {
        all->m_bFreeSpin = true;
        all->m_iFreeGameCount = count;
        // These cells join those `checkBoard` listed, so a respin in a free game locks the centre
        // column as well as its 7s, 8s and 9s.
        for (size_t k = 0; k < result.m_listAryiIconData.size(); ++k)
            for (int cell = 0; cell < kCells; ++cell)
                if (result.m_listAryiIconData[k][size_t(cell)] == kLockedSeven)
                    all->m_listWinData[k].m_listAryiLockUnit.push_back(cell);
    }
    return all;
}

void LineCheck::CheckData(int32_t bet, const ResultData& result, const ActionCallBack& callback) {
    auto wins = evaluate(bet, result);
    // The callback runs before this returns, and receives null when the result has no boards.
    if (callback) callback(std::move(wins));
}

int linesOfEights(const Board& board) {
    int lines = 0;
    for (int line = 0; line < kLines; ++line) {
        int symbol = 0;
        if (lineOf(board, line, symbol) && symbol == kEight) ++lines;
    }
    return lines;
}

// Nine 8s count as every line here, although `checkBoard` lists none for them; the cap then limits
// the games.
int freeGamesWon(const Board& lastBaseBoard) {
    return std::min(linesOfEights(lastBaseBoard) * kFreeGamesStep, kFreeGamesMost);
}

}  // namespace GameService017
