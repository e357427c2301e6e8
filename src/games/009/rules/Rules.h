#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/BigWinRule.h"

/// Game 009's board, tables and win evaluation: 19 cells in five columns of 4, 4, 3, 4 and 4, eight line heads (the
/// left and right columns) whose runs read across the columns with a multiplier each, rounds that cascade until one
/// wins nothing, and the bonus symbol 7 that calls the bonus game from three in the middle columns. Plain C++ on
/// base, shared with the practice server.
namespace GameService009 {

inline constexpr int kCells = 19;
inline constexpr int kColumns = 5;
inline constexpr int kHeads = 8;
inline constexpr int kSymbols = 8;
/// The bonus symbol; 0 to 6 pay.
inline constexpr int kBonus = 7;
inline constexpr int kMaxSymbol = kSymbols - 1;
/// Bonus symbols in the middle columns that call the bonus game.
inline constexpr int kBonusCount = 3;
/// The big win: the panel's win of at least 30 times the bet.
inline constexpr base::BigWinRule kBigWin{30};

/// A board in cell order: the columns from the left, each from the top.
using Board = std::array<int, kCells>;
/// A round's multipliers by head index.
using Rates = std::array<int, kHeads>;

/// The cells of each column from the top (the middle column has three).
inline constexpr std::array<std::array<int, 4>, kColumns> kColumnCells{{
    {0, 1, 2, 3},
    {4, 5, 6, 7},
    {8, 9, 10, -1},
    {11, 12, 13, 14},
    {15, 16, 17, 18},
}};

/// The fixed tables of the game.
struct GameRule {
    static constexpr int BAR_COUNT = 7;
    static constexpr int ICON_TYPE = kSymbols;
    static constexpr int MAX_UNIT = kCells;
    static constexpr int BONUS_TYPE = kBonus;
    /// The cells of each reel, reels 0 to 6 (columns 0 and 4 are two reels each).
    static constexpr std::array<int, BAR_COUNT> BAR_UNIT{2, 2, 4, 3, 4, 2, 2};
    /// The line heads by head index: 0 to 3 the left column from the top, 4 to 7 the right one.
    static constexpr std::array<int, kHeads> m_LineHead{0, 1, 2, 3, 15, 16, 17, 18};
    /// Pay factors of the bet by run length (3, 4, 5 columns) and symbol 0 to 6.
    static constexpr std::array<std::array<float, 7>, 3> m_fAryWinRule{{
        {0.02f, 0.03f, 0.04f, 0.05f, 0.06f, 0.07f, 0.08f},
        {0.04f, 0.06f, 0.08f, 0.10f, 0.12f, 0.14f, 0.16f},
        {0.16f, 0.24f, 0.32f, 0.40f, 0.48f, 0.56f, 0.64f},
    }};

    /// A run of `length` columns (3 to 5) of `symbol` at bet × multiplier: the factor times the product in single
    /// precision, truncated. A symbol without a factor (the bonus symbol, or one out of range) pays 0.
    static float pay(int symbol, int length, int64_t betTimesRate);
};

/// The rounds of one spin: each round's board (cell order) and its multipliers.
struct ResultData {
    std::vector<Board> m_listAryiIconData;
    std::vector<Rates> m_listAryiRateData;
    int DataCount = 0;
};

/// One winning head: its symbol, its cells (the head first, then the matching cells column by column) and its pay.
struct SingleWinData {
    int m_iIconType = 0;
    std::vector<int> m_listAryiWinUnit;
    float m_fWinScore = 0;
};

/// One round that wins or calls the bonus.
struct WinData {
    bool m_bBonus = false;
    int32_t iWinScore = 0;
    std::vector<SingleWinData> m_listSingleWinData;
    /// The round's bonus symbols in the middle columns, column by column from the top.
    std::vector<int> m_listAryiBonusUnit;
};

struct AllWinData {
    int32_t AllWinScore = 0;
    ResultData m_ResultData;
    std::vector<WinData> m_listWinData;
};

/// The client's evaluation of a spin's rounds, which the dealer shares to the coin.
class LineCheck {
public:
    using ActionCallBack = std::function<void(std::shared_ptr<AllWinData>)>;

    /// Evaluates the result for the bet and calls back, before returning, with the rounds that win or call the
    /// bonus, or with none.
    void CheckData(int32_t bet, const ResultData& result, const ActionCallBack& callback);
    /// The same, answered: none for a result without rounds or without a round that wins or calls the bonus.
    static std::shared_ptr<AllWinData> evaluate(int32_t bet, const ResultData& result);
    /// One round: its entry, which wins or calls the bonus when it holds a head or `m_bBonus`.
    static WinData evaluateRound(int32_t bet, const Board& board, const Rates& rates);
};

/// Whether a round's entry counts: a winning head or the bonus.
inline bool counts(const WinData& round) {
    return round.m_bBonus || !round.m_listSingleWinData.empty();
}

/// The promise of a result that the rounds' presentation keeps to: at least one round, every round but the last
/// wins or calls the bonus and the last does neither, so that each entry has a next round to cascade into.
bool roundsHold(int32_t bet, const ResultData& result);

/// The cells a round blows away: every winning head's cells, then the bonus cells.
std::array<bool, kCells> explodingCells(const WinData& round);

}  // namespace GameService009
