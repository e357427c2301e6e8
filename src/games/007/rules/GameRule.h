#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "games/007/rules/Board.h"
#include "games/common/rules/LinePoint.h"

namespace GameService007 {

using GameRules::LinePoint;

/// Game 007's fixed tables.
struct GameRule {
    /// The time scale of the game: every duration given "× rate" is multiplied by it.
    static constexpr float g_Rate = 1;
    static constexpr int kLines = 10;
    /// The ten lines of four cells, each in the order it is read: the columns, the rows, the two diagonals.
    static constexpr std::array<std::array<int, 4>, kLines> m_LineRule{{
        {0, 1, 2, 3},
        {4, 5, 6, 7},
        {8, 9, 10, 11},
        {12, 13, 14, 15},
        {0, 4, 8, 12},
        {1, 5, 9, 13},
        {2, 6, 10, 14},
        {3, 7, 11, 15},
        {0, 5, 10, 15},
        {12, 9, 6, 3},
    }};
    /// The two ends of each line as it is drawn (line 0 ends at x = -261, a little right of where it starts).
    static constexpr std::array<std::array<LinePoint, 2>, kLines> g_VecAryLinePos{{
        {{{-266, 286}, {-261, -246}}},
        {{{-91, 286}, {-91, -246}}},
        {{{91, 286}, {91, -246}}},
        {{{266, 286}, {266, -246}}},
        {{{-352, 218}, {352, 218}}},
        {{{-352, 86}, {352, 86}}},
        {{{-352, -46}, {352, -46}}},
        {{{-352, -178}, {352, -178}}},
        {{{-352, 286}, {352, -246}}},
        {{{352, 286}, {-352, -246}}},
    }};
    /// Pay factors of a line of four, by symbol 0 (four wilds) to 4; the bonus symbol has none.
    static constexpr std::array<float, 5> g_fAryWinRule{30, 20, 10, 5, 2};
};

/// One winning line of an evaluation.
struct LineData {
    std::vector<int> iAryUnitData;  // its cells in line order
    int iIconType = 0;              // its symbol (the wild only for four wilds)
    int iLine = -1;                 // 0 to 9; -1 for the bonus line
    int64_t iScore = 0;             // its pay in coins; 0 for the bonus line
    bool bBonus = false;
};

/// The evaluation of a board: every line that shows four of a kind, wilds standing in for ordinary symbols.
/// A line of four bonus symbols is the bonus line (first in the list, no pay); four wilds pay as their own line and
/// start the free rounds. Every line pays (factor × line bet), the line bet being a tenth of the total bet,
/// truncated. Plain object, one per controller; `CheckData` calls back before it returns.
class LineCheck {
public:
    using CheckEndCallBack = std::function<void(const std::vector<LineData>& lines, bool bonus, bool freeGame)>;
    static constexpr int MAX_UNIT = 4;
    static constexpr int WIN_COUNT = 3;

    void CheckData(const Board& board, int64_t bet, CheckEndCallBack callback);
    void CheckNextLine(int line);
    void CheckIcon(int line);
    void setData(const std::vector<int>& cells, int line, int symbol, int count);
    int64_t getScore(int symbol) const;

    /// The line bet of a total bet: a tenth, in single precision, truncated.
    static int64_t lineBetOf(int64_t bet);

    const std::vector<LineData>& lines() const { return m_AryLineData; }
    bool bonus() const { return m_bBonus; }
    bool freeBonus() const { return m_bFreeBonus; }
    int64_t m_iBetMoney = 0;

private:
    Board m_iAryIconData{};
    std::array<int, 4> m_LineIconData{};
    bool m_bBonus = false;
    bool m_bFreeBonus = false;
    std::vector<LineData> m_AryLineData;
    CheckEndCallBack m_CheckCallBack;
};

/// The sum of the pays of an evaluation's lines.
int64_t winOf(const std::vector<LineData>& lines);

}  // namespace GameService007
