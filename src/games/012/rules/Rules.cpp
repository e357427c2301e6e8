/*
 * Evaluates a spin by building its chains of boards from the respin symbols. For each round,
 * playRound asks winningCells what to hold and nextBoard for the refilled board, until the winning
 * stops growing, and then payBoard pays the last board. The base round has to be played first,
 * because its last board decides how many free games are played after it. The chains passed in are
 * extended in place, so a caller finds the respin boards in its own result afterwards.
 */
#include "games/012/rules/Rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Pays.h"

namespace GameService012 {

using base::addPay;

// The row is the length less 3 and the column is the symbol. Symbol 7 in a run of 3 has the rate
// 0.05, so a bet of 50 gives 2.5 and pays 2.
int32_t GameRule::pay(int symbol, int length, int32_t bet) {
    if (symbol < 0 || symbol >= int(m_fAryWinRule[0].size()) || length < 3 || length > kColumns) return 0;
    return base::factorPay(m_fAryWinRule[size_t(length - 3)][size_t(symbol)], bet);
}

const std::array<std::vector<LinePoint>, kLines>& GameRule::m_VecAryLinePos() {
    // The lines that share a row's ends lie 20 apart there, above (+) or below (-) its centre, on the left and on
    // the right. Lines 0 to 4 keep their drawn points; each other leaves the window beside its first cell, turns at
    // each inner column where its row changes, and enters again beside its last cell.
    static const auto table = [] {
        constexpr float left = -411, right = 411, end = 367;
        constexpr std::array<float, kColumns> columnX{-330, -164, 0, 164, 330};
        constexpr std::array<float, kLines> liftLeft{0, 0, 0, 40, -40, 20, -20, -20, 20, -40, 40, 20, -20, 40, -40};
        constexpr std::array<float, kLines> liftRight{0, 0, 0, 40, -40, 20, -20, 20, -20, -40, 40, 20, -20, 40, -40};
        std::array<std::vector<LinePoint>, kLines> lines;
        lines[0] = {{left, 10}, {right, 10}};
        lines[1] = {{left, 174}, {right, 174}};
        lines[2] = {{left, -154}, {right, -154}};
        lines[3] = {{left, 214}, {-end, 214}, {0, -154}, {end, 214}, {right, 214}};
        lines[4] = {{left, -194}, {-end, -194}, {0, 174}, {end, -194}, {right, -194}};
        for (int line = 5; line < kLines; ++line) {
            std::array<int, kColumns> rows{};
            // Cells are numbered row by row, so dividing by the five columns leaves the row: cell
            // 7 lies in row 1.
            for (int c = 0; c < kColumns; ++c) rows[size_t(c)] = m_LineRule[size_t(line)][size_t(c)] / kColumns;
            // The lift keeps lines that start in the same row apart at the edge: in the top row, a
            // lift of 20 starts the line at 174 + 20 = 194.
            const float y0 = m_fRowY[size_t(rows[0])] + liftLeft[size_t(line)];
            const float y1 = m_fRowY[size_t(rows[kColumns - 1])] + liftRight[size_t(line)];
            auto& points = lines[size_t(line)];
            points = {{left, y0}, {-end, y0}};
            // An inner column gets a point only where its row differs from that of a neighbour; on
            // a straight stretch the segment already passes through the cell's centre.
            for (int c = 1; c < kColumns - 1; ++c)
                if (rows[size_t(c)] != rows[size_t(c - 1)] || rows[size_t(c)] != rows[size_t(c + 1)])
                    points.push_back({columnX[size_t(c)], m_fRowY[size_t(rows[size_t(c)])]});
            points.push_back({end, y1});
            points.push_back({right, y1});
        }
        return lines;
    }();
    return table;
}

// Walks the line from the left and stops at the first cell that does not fit. Cells 8, 8, 3, 8, 5
// start as a wild run of 2, become symbol 3 with length 3, grow to 4 with the next wild and end at
// the 5. Five wilds keep the wild as their symbol.
LineRun LineCheck::runOf(const Board& board, int line, bool wildOnScatter) {
    const auto& cells = GameRule::m_LineRule[size_t(line)];
    LineRun run{board[size_t(cells[0])], 1};
    for (int i = 1; i < kColumns; ++i) {
        const int t = board[size_t(cells[size_t(i)])];
        if (t == run.symbol || (t == kWild && (run.symbol != kScatter || wildOnScatter))) {
            ++run.length;
        } else if (run.symbol == kWild) {
            run.symbol = t;
            ++run.length;
        } else {
            break;
        }
    }
    return run;
}

std::vector<int> LineCheck::winningCells(const Board& board, bool baseGame) {
    std::vector<int> cells;
    for (int line = 0; line < kLines; ++line) {
        const LineRun run = runOf(board, line, false);
        // A run of empty cells holds nothing.
        if (run.length <= WIN_COUNT || run.symbol == kEmpty) continue;
        // Cells shared by several lines are entered once for each line on purpose: playRound
        // compares the number of entries, so a new line over cells already held still counts as
        // growth.
        for (int i = 0; i < run.length; ++i) cells.push_back(GameRule::m_LineRule[size_t(line)][size_t(i)]);
    }
    if (baseGame && scattersOn(board) >= 3)
        for (int cell = 0; cell < kCells; ++cell)
            if (board[size_t(cell)] == kScatter) cells.push_back(cell);
    return cells;
}

Board LineCheck::nextBoard(const Board& board, std::span<const int> winning, std::span<const int> respins,
                           size_t& pointer) {
    Board next;
    next.fill(kEmpty);
    for (const int cell : winning) next[size_t(cell)] = board[size_t(cell)];
    // Cells still marked kEmpty are the ones to refill. The pointer moves on even when the symbols
    // have run out, so it counts what the chain asked for, not what it received.
    for (int& cell : next) {
        if (cell != kEmpty) continue;
        if (pointer < respins.size()) cell = respins[pointer];
        ++pointer;
    }
    return next;
}

int LineCheck::cellsToRespin(std::span<const int> winning) {
    // Flags rather than the list's length are counted, because cells may repeat: winning cells 0,
    // 1, 2, 0, 6, 12 hold five cells, so ten are respun.
    std::array<bool, kCells> held{};
    for (const int cell : winning) held[size_t(cell)] = true;
    return int(std::count(held.begin(), held.end(), false));
}

int LineCheck::scattersOn(const Board& board) {
    return int(std::count(board.begin(), board.end(), kScatter));
}

int LineCheck::freeGamesOf(const Board& lastBoard) {
    // Four scatters give 0, five give 5, and ten are capped to 8.
    const int scatters = std::min(scattersOn(lastBoard), kFreeGamesMost);
    return scatters > FREE_COUNT ? scatters : 0;
}

void LineCheck::payBoard(const Board& board, int32_t bet, WinData& round) {
    for (int line = 0; line < kLines; ++line) {
        // Letting wilds extend scatter runs changes no pay, since a run whose symbol is the
        // scatter is skipped just below.
        const LineRun run = runOf(board, line, true);
        if (run.length <= WIN_COUNT || run.symbol == kScatter) continue;
        // A run of a symbol without a column (five wilds, empty cells) pays nothing and is no paying line.
        if (run.symbol < 0 || run.symbol >= int(GameRule::m_fAryWinRule[0].size())) continue;
        addPay(round.WinScore, GameRule::pay(run.symbol, run.length, bet));
        // The line is listed even when its pay was cut to 0 by a small bet.
        round.m_list_iLine.push_back(line);
    }
}

// With 3 winning entries on the first board, 5 on the second and 5 on the third, the third board
// pays and the chain ends with three boards. Held cells carry their runs into the next board, so
// the count cannot fall, and the limited number of cells and lines ends the loop.
WinData LineCheck::playRound(std::vector<Board>& chain, std::span<const int> respins, bool baseGame, int32_t bet) {
    WinData round;
    if (chain.empty()) return round;
    size_t pointer = 0;
    size_t previous = 0;
    for (size_t index = 0;; ++index) {
        // A copy, because resizing and extending the chain below may move its storage.
        const Board board = chain[index];
        std::vector<int> winning = winningCells(board, baseGame);
        if (winning.empty()) {
            // The base game leaves its list empty here, and evaluate takes that empty list as a
            // spin without a win.
            if (!baseGame) round.m_listSingleWinData.push_back({});
            return round;
        }
        round.m_listSingleWinData.push_back({winning});
        // `previous` starts at 0, so a first board with any winning cell always gets at least one
        // respin.
        if (previous >= winning.size()) {
            payBoard(board, bet, round);
            return round;
        }
        previous = winning.size();
        chain.resize(index + 1);  // the chain is the evaluation's: any boards after the first are rebuilt
        chain.push_back(nextBoard(board, winning, respins, pointer));
    }
}

std::shared_ptr<AllWinData> LineCheck::evaluate(int32_t bet, ResultData& result) {
    if (result.m_iListAryIconData.empty()) return nullptr;
    auto all = std::make_shared<AllWinData>();
    all->m_WinData = playRound(result.m_iListAryIconData, result.m_ilistReIconData, true, bet);
    all->AllWinScore = all->m_WinData.WinScore;
    if (all->m_WinData.m_listSingleWinData.empty()) return nullptr;
    // The chain's last entry is the final board only after playRound has run. A spin with enough
    // scatters cannot have left above, since three scatters already count as winning cells in the
    // base game.
    const int freeGames = freeGamesOf(result.m_iListAryIconData.back());
    // Records beyond those the scatters give, or missing ones, fail the server check; only those there are played.
    const int played = std::min<int>(freeGames, int(result.m_listAryiFreeIconData.size()));
    for (int game = 0; game < played; ++game) {
        // The conditional yields a temporary vector, which the reference keeps alive while
        // playRound reads it through a span.
        const auto& respins = game < int(result.m_listiFreeReIconData.size())
                                  ? result.m_listiFreeReIconData[size_t(game)]
                                  : std::vector<int>{};
        WinData round = playRound(result.m_listAryiFreeIconData[size_t(game)], respins, false, bet);
        addPay(all->AllWinScore, round.WinScore);
        all->m_AryFreeWinData.push_back(std::move(round));
    }
    // Copied last, so that the stored result includes every respin board appended above.
    all->m_ResultData = result;
    return all;
}

void LineCheck::CheckData(int32_t bet, ResultData& result, const ActionCallBack& callback) {
    auto wins = evaluate(bet, result);
    if (callback) callback(std::move(wins));
}

int expectedFreeGames(const ResultData& result) {
    if (result.m_iListAryIconData.empty()) return 0;
    std::vector<Board> chain{result.m_iListAryIconData.front()};
    // The bet is 0 because only the boards matter here, not the pay.
    LineCheck::playRound(chain, result.m_ilistReIconData, true, 0);
    // Playing leaves the first board as it was, so it can still be asked whether it won. A losing
    // one gives no free games, matching the early return in evaluate.
    const bool won = !LineCheck::winningCells(chain.front(), true).empty();
    return won ? LineCheck::freeGamesOf(chain.back()) : 0;
}

}  // namespace GameService012
