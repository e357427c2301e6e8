#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/BigWinRule.h"

/// Game 032's board, tables and win evaluation: five reels of three rows, nine lines that pay from the left and from
/// the right, the wild 0 that calls the bonus game from three at a line's end, and two whole-board prizes. Plain C++
/// on base, shared with the practice server.
namespace GameService032 {

inline constexpr int kReels = 5;
inline constexpr int kRows = 3;
inline constexpr int kCells = kReels * kRows;
inline constexpr int kLines = 9;
inline constexpr int kSymbols = 9;
inline constexpr int kWild = 0;
/// The highest symbol a board may hold.
inline constexpr int kMaxSymbol = kSymbols - 1;
/// The big win: the panel's win of at least 30 times the bet.
inline constexpr base::BigWinRule kBigWin{30};

/// A board in cell order: cell = reel × 3 + row, row 0 on top.
using Board = std::array<int, kCells>;

inline constexpr int cellIndex(int reel, int row) {
    return reel * kRows + row;
}

/// The fixed tables of the game.
struct GameRule {
    static constexpr int ICON_TYPE = kSymbols;
    static constexpr int MAX_UNIT = kCells;
    static constexpr int LINE_COUNT = kLines;
    static constexpr int BAR_UNIT = kReels;
    static constexpr int BAR_INSIDE_UNIT = kRows;

    /// Each line's five cells from the left reel to the right.
    static constexpr std::array<std::array<int, kReels>, kLines> m_LineRule{{
        {1, 4, 7, 10, 13},
        {0, 3, 6, 9, 12},
        {2, 5, 8, 11, 14},
        {0, 4, 8, 10, 12},
        {2, 4, 6, 10, 14},
        {0, 3, 7, 9, 12},
        {2, 5, 7, 11, 14},
        {1, 3, 6, 9, 13},
        {1, 5, 8, 11, 13},
    }};
    /// Rates per line bet: rows three, four and five of a kind, one column per symbol.
    static constexpr std::array<std::array<float, kSymbols>, 3> m_fAryWinRule{{
        {0, 40, 30, 20, 10, 5, 3, 2, 1},
        {0, 200, 150, 100, 50, 20, 15, 10, 5},
        {1000, 800, 600, 400, 200, 100, 60, 40, 20},
    }};
    /// Whole-board rates by group: 1 the symbols 3, 4 and 5; 2 the symbols 6, 7 and 8.
    static constexpr std::array<float, 3> m_fAryWinAllRule{0, 200, 100};

    /// The pay of a rate at a total bet: rate × bet ÷ 9 in single precision, truncated.
    static int32_t pay(float rate, int32_t bet);
    /// A run of k + 1 cells (k = 2 to 4) of `symbol`; 0 for a symbol without a column.
    static int32_t getScore(int symbol, int k, int32_t bet);
    static int32_t getScoreAll(int group, int32_t bet);
};

struct ResultData {
    Board m_iAryiIconData{};
};

/// One winning line (both of its directions), or a whole-board prize (line 0, its pay in `WinData::iWinScore`).
struct SingleWinData {
    int m_iLine = 0;
    bool m_bLeft = false;
    bool m_bRight = false;
    /// The winning cells in the order found; a wild serving both directions is listed twice.
    std::vector<int> m_listAryiWinUnit;
    int32_t m_iWinScore = 0;
    int m_iIconType = 0;
};

struct WinData {
    bool m_bBonus = false;
    int32_t iWinScore = 0;
    /// The lines to draw: n for a win from the left, n + 9 for one from the right.
    std::vector<int> m_list_iLine;
    std::vector<SingleWinData> m_listSingleWinData;
    std::vector<int> m_listAryiBonusUnit;
};

struct AllWinData {
    int32_t AllWinScore = 0;
    ResultData m_ResultData;
    WinData m_WinData;
};

/// The client's evaluation of a board, which the dealer shares to the coin.
class LineCheck {
public:
    using ActionCallBack = std::function<void(std::shared_ptr<AllWinData>)>;

    void Initial() {}
    /// Evaluates the board for the total bet and calls back, before returning, with the wins or with none.
    void CheckData(int32_t bet, const ResultData& result, const ActionCallBack& callback);
    /// The same, answered.
    static std::shared_ptr<AllWinData> evaluate(int32_t bet, const Board& board);
};

}  // namespace GameService032
