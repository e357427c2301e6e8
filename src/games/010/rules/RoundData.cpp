/*
 * Scores the boards of a round and finds the cells to light up. RoundData scores the main board
 * and, if that wins free games, each free board at the same line bet, and adds up the wins. Each
 * board gets its own BoardCheck, whose steps share its members: scatters, treasures and lines add
 * up money in tenths and settle how many reels wait in suspense, and the last step marks the cells
 * that shine meanwhile.
 */
#include "games/010/rules/RoundData.h"

#include <algorithm>

#include "games/010/rules/GameData.h"

namespace GameService010 {

namespace {

constexpr int kNoLine = 99;
constexpr int kNoTarget = -1;

/// The working state of one board's evaluation.
class BoardCheck {
public:
    BoardCheck(const Board& board, int64_t lineBet) : m_arrResult(board), m_iBetMoney(lineBet) {}

    FinalResult run() {
        // The scatters go before the lines, because checkExcept compares a line's suspense with
        // theirs; checkExpectPos needs the outcome of both and goes last.
        checkFreeGame();
        checkTreasure();
        checkScore();
        checkExpectPos();
        FinalResult result;
        result.m_arrIconIndex = m_arrTempPos;
        result.m_listWinLin = m_listCorrectLine;
        // One or two scatters have been marked as well, but their cells are passed on only when
        // free games were won.
        if (m_iBonusGame > 0) result.m_arrFreeGamePos = m_arrFreeGamePos;
        result.m_arrExpectPos = m_arrExpectPos;
        result.m_FreeGameCount = m_iBonusGame;
        result.m_iExceptLine = m_iExpectCount;
        // Divided once, after the sum, so fractions are lost only at the end: at line bet 1, two
        // wins of 16 tenths give 32 / 10 = 3, where dividing each would give 2.
        result.m_iWinMoney = m_iTempMoney / 10;
        return result;
    }

private:
    void checkFreeGame() {
        int count = 0;
        // Goes reel by reel, not in cell order, so that the second scatter found is the one that
        // stops second from the left.
        for (int reel = 0; reel < kColumns; ++reel)
            for (int row = 0; row < kRows; ++row) {
                const int cell = cellIndex(reel, row);
                if (m_arrResult[cell] == kFreeGameSymbol) {
                    ++count;
                    m_arrFreeGamePos[cell] = true;
                    // The second scatter puts the reels to its right in suspense.
                    if (count == 2) {
                        m_bFreeGameExpect = true;
                        // A second scatter on reel 1 leaves 4 - 1 = 3 reels waiting; on reel 4 it
                        // leaves 0, which is no suspense.
                        m_iExpectCount = kColumns - 1 - reel;
                    }
                }
            }
        if (count < GameData::kFreeGameTrigger) return;
        const auto& amounts = GameData::m_arrBonusAmount;
        // The index is held at the last entry: 3 scatters give 10 games, 4 give 15, and 5 or more
        // give 20.
        m_iBonusGame = amounts[std::min<size_t>(size_t(count - GameData::kFreeGameTrigger), amounts.size() - 1)];
    }

    void checkTreasure() {
        int count = 0;
        for (int cell = 0; cell < kCells; ++cell) count += m_arrResult[cell] == kTreasureSymbol;
        if (count < GameData::kTreasureTrigger) return;
        for (int cell = 0; cell < kCells; ++cell)
            if (m_arrResult[cell] == kTreasureSymbol) m_arrTempPos[cell] = true;
        // Two treasures add 20 tenths, or 2 line bets; five or more all take the last entry. The
        // early return above keeps the index from going below 0.
        const auto& amounts = GameData::m_arrTreasureAmount;
        m_iTempMoney +=
            m_iBetMoney * amounts[std::min<size_t>(size_t(count - GameData::kTreasureTrigger), amounts.size() - 1)];
    }

    void checkScore() {
        for (int row = 0; row < kRows; ++row) {
            // A line that starts on a scatter cannot pay, so all lines of that row are passed over
            // at once.
            if (isScatter(m_arrResult[cellIndex(0, row)])) continue;
            const auto [first, last] = GameData::kLinesOfRow[row];
            for (int line = first; line <= last; ++line) checkLatter(line);
        }
    }

    // Follows a line from reel 0 until the run breaks; wilds fit any paying symbol, and the first
    // other symbol becomes the target. Symbols 9, 4, 4, 10, 2 give target 4, a run of 4 and wilds
    // of 2 and 3. countScore then adds (2 + 3) × 180 = 900 tenths, which is 90 line bets.
    void checkLatter(int line) {
        const auto& cells = GameData::m_arrWinLineData[line];
        int target = kNoTarget, n = 0;
        int wilds[3]{};
        for (int cell : cells) {
            const int s = m_arrResult[cell];
            if (isWild(s)) {
                ++wilds[s - kWildX2];
            } else if (target == kNoTarget) {
                // A scatter behind leading wilds ends the run without a target.
                if (isScatter(s)) break;
                target = s;
            } else if (s != target) {
                break;
            }
            ++n;
        }
        countScore(line, target, n, wilds);
    }

    void countScore(int line, int target, int n, const int (&wilds)[3]) {
        // A run of wilds alone has no target and pays nothing. The shortest run is 2 or 3, which
        // also keeps the index n - 2 below from going negative.
        if (target == kNoTarget || n < GameData::shortestRun(target)) return;
        const int wildCount = wilds[0] + wilds[1] + wilds[2];
        // Wild factors are added, not multiplied: a 2 and a 5 give 7, and two of 2 give 4.
        const int multiplier = wildCount == 0 ? 1 : 2 * wilds[0] + 3 * wilds[1] + 5 * wilds[2];
        if (wildCount > 0) checkExcept(line, target, n);
        m_iTempMoney += multiplier * m_iBetMoney * GameData::m_arrIconOdds[target][n - 2];
        m_listCorrectLine.push_back(GameData::m_arrLineInfo[line]);
        for (int i = 0; i < n; ++i) m_arrTempPos[GameData::m_arrWinLineData[line][i]] = true;
    }

    /// A winning line with a wild may hold the reels right of where it became sure in suspense.
    void checkExcept(int line, int target, int n) {
        int a = -1, w = -1;
        for (int i = 0; i < n; ++i) {
            const int s = m_arrResult[GameData::m_arrWinLineData[line][i]];
            if (a < 0 && s == target) a = i;
            if (w < 0 && isWild(s)) w = i;
        }
        // Counts the reels right of the point where both the symbol and a wild have appeared: a
        // wild on reel 0 and the symbol on reel 1 give 4 - 1 = 3.
        int value = a < 0 || w < 0 ? 0 : kColumns - 1 - std::max(a, w);
        if (target >= GameData::kPairSymbol) {
            if (value == 4) value = 3;
        } else if (value >= 3) {
            // Symbols below 6 need three cells, so their win is not sure before reel 2, and at
            // most 2 reels can wait.
            value = 2;
        }
        // The longest suspense wins, and on a tie the scatters or the earlier line keep it.
        // Scatters on reels 0 and 2 give 2: a line of 2 leaves them in place, a line of 3 takes
        // over.
        if (m_iExpectCount == 0) {
            m_iExpectCount = value;
            m_iLineExpect = line;
            m_bFreeGameExpect = false;
        } else if (value > m_iExpectCount) {
            m_iExpectCount = value;
            m_iLineExpect = line;
            m_bFreeGameExpect = false;
        }
    }

    void checkExpectPos() {
        if (m_iExpectCount == 0) return;
        // The reels that do not wait: with 3 in suspense, reels 0 and 1 shine.
        const int shining = kColumns - m_iExpectCount;
        if (m_bFreeGameExpect) {
            for (int reel = 0; reel < shining; ++reel)
                for (int row = 0; row < kRows; ++row)
                    if (m_arrResult[cellIndex(reel, row)] == kFreeGameSymbol)
                        m_arrExpectPos[cellIndex(reel, row)] = true;
            return;
        }
        if (m_iLineExpect == kNoLine) return;
        // Entry i of a line is its cell on reel i, so this stops at the last reel before the wait.
        for (int i = 0; i < shining; ++i) m_arrExpectPos[GameData::m_arrWinLineData[m_iLineExpect][i]] = true;
    }

    // A reference, not a copy: the board must outlive the check, which evaluate ensures by running
    // it within one expression.
    const Board& m_arrResult;
    int64_t m_iBetMoney;
    CellFlags m_arrTempPos{}, m_arrFreeGamePos{}, m_arrExpectPos{};
    std::vector<int> m_listCorrectLine;
    int64_t m_iTempMoney = 0;  // Tenths; 64 bits, as a large bet over many wild lines passes 32.
    int m_iBonusGame = 0;
    int m_iExpectCount = 0;
    int m_iLineExpect = kNoLine;
    bool m_bFreeGameExpect = false;
};

}  // namespace

int64_t RoundData::lineBetOf(int64_t totalBet) {
    // Whole division: a total bet of 50 gives a line bet of 2, and one below 20 gives 0, at which
    // every win is 0.
    return totalBet / GameData::kLinesPerBet;
}

FinalResult RoundData::evaluate(const Board& board, int64_t lineBet) {
    return BoardCheck(board, lineBet).run();
}

RoundData::RoundData(const Board& board, std::span<const Board> freeBoards, int64_t totalBet)
    : m_lineBet(lineBetOf(totalBet)) {
    m_main = evaluate(board, m_lineBet);
    m_totalWin = m_main.m_iWinMoney;
    // Free boards are scored only when the main board wins free games; otherwise they add neither
    // results nor money.
    if (m_main.m_FreeGameCount > 0) {
        m_enterFreeGame = true;
        for (const Board& free : freeBoards) {
            m_free.push_back(evaluate(free, m_lineBet));
            m_totalWin += m_free.back().m_iWinMoney;
        }
    }
    m_bFinished = true;
}

}  // namespace GameService010
