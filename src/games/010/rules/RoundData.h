#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "games/010/rules/Board.h"

namespace GameService010 {

using CellFlags = std::array<bool, kCells>;

/// One board's outcome, as the presentation plays it.
struct FinalResult {
    CellFlags m_arrIconIndex{};     // The winning cells: lines and treasures.
    std::vector<int> m_listWinLin;  // Shown numbers (1 to 20) of the winning lines, in the order they were found.
    int m_FreeGameCount = 0;        // Free games this board wins (0, 10, 15 or 20).
    CellFlags m_arrFreeGamePos{};   // The free-game scatters, only when the board wins free games.
    CellFlags m_arrExpectPos{};     // Cells that shine while the last reels hold the player in suspense.
    int m_iExceptLine = 0;          // Reels, counted from the right, that get the suspense (0 none).
    int64_t m_iWinMoney = 0;        // The board's win in coins: its sum in tenths ÷ 10.
};

/// The evaluation of one paid spin: its main board and, when the main board wins free games, every free board
/// the server sent with it, in order. Done when it is made. A board must hold symbols 0 to 13 only.
///
/// Lines are walked from reel 0. A run of a paying symbol continues over that symbol and the wilds; a run that
/// starts with wilds takes the first other symbol as its target (a scatter ends it) and five wilds pay nothing.
/// A run with wilds pays the sum of their multipliers (2 + 5 is 7, not 10). Treasures pay anywhere; three
/// free-game scatters or more win free games.
class RoundData {
public:
    RoundData(const Board& board, std::span<const Board> freeBoards, int64_t totalBet);

    /// One board at a line bet.
    static FinalResult evaluate(const Board& board, int64_t lineBet);
    static int64_t lineBetOf(int64_t totalBet);

    bool m_bFinifshCount() const { return m_bFinished; }
    const FinalResult& mainResult() const { return m_main; }
    const std::vector<FinalResult>& m_listFreeGameResult() const { return m_free; }
    /// The wins of every board evaluated, added up.
    int64_t m_iTotalWin() const { return m_totalWin; }
    int64_t m_iBetMoney() const { return m_lineBet; }
    /// The main board won free games, so its free boards were evaluated.
    bool m_bEnterFreeGame() const { return m_enterFreeGame; }

private:
    int64_t m_lineBet;
    FinalResult m_main;
    std::vector<FinalResult> m_free;
    int64_t m_totalWin = 0;
    bool m_enterFreeGame = false;
    bool m_bFinished = false;
};

}  // namespace GameService010
