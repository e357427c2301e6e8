#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "games/006/rules/GameRule.h"

namespace GameService006 {

/// One paying record of an evaluation: a line's run from its left cell, or the scatters.
struct LineData {
    /// The cells of the win: a line's cells in line order, or the scatter cells in index order.
    std::vector<int> iAryUnitData;
    /// The line 0 to 8, or -1 for the scatter record.
    int iLine = -1;
    /// The pay in coins.
    int iScore = 0;
    /// Never set by the evaluation; the bonus record is the one whose symbol is the bonus.
    bool bBonus = false;
    /// The symbol of the run (the scatter for the scatter record).
    int iIcon = 0;
};

/// Evaluates a board for a total bet: at most one scatter record, always first, then each winning line in line
/// order with its longest run from the left. A line of bonus symbols pays nothing and sets the bonus flag. Runs of
/// symbols without a pay column pay nothing, and six or more scatters pay as five.
class LineCheck {
public:
    using CheckEndCallBack = std::function<void(const std::vector<LineData>& records, bool bBonus)>;

    static constexpr int MAX_UNIT = 5;
    static constexpr int WIN_COUNT = GameRule::WIN_COUNT;
    static constexpr int SCATTER_COUNT = GameRule::SCATTER_COUNT;
    static constexpr int SCATTER_TYPE = GameRule::SCATTER_TYPE;
    static constexpr int BONUS_TYPE = GameRule::BONUS_TYPE;

    /// Evaluates and calls `callback` (records, bonus flag) before it returns. The first callback given stays in
    /// force for the object's life; later ones are ignored, and none given yet with none now only evaluates.
    void CheckData(const Board& iAryIconData, int32_t iBetMoney, CheckEndCallBack callback = {});

    const std::vector<LineData>& records() const { return m_listLineData; }
    std::vector<LineData>& records() { return m_listLineData; }
    bool bonus() const { return m_bBonus; }
    /// The sum of the records' pays.
    int64_t totalScore() const;

    /// The pay of a run of `k` + 1 symbols (or `k` + 1 scatters) at a bet: the rate times bet ÷ 9 (an integer
    /// division), in single precision, truncated. 0 for a symbol without a pay column.
    static int getScore(int symbol, int k, int32_t bet);

private:
    void CheckScatter();
    /// Reads the line's five symbols, then tests them.
    void CheckNextLine(int line);
    /// Tests the five symbols read for `line`: a run of three or more from the left is a record.
    void CheckIcon(int line);

    Board m_iAryIconData{};
    std::array<int, MAX_UNIT> m_LineIconData{};
    int32_t m_iBetMoney = 0;
    bool m_bBonus = false;
    std::vector<LineData> m_listLineData;
    CheckEndCallBack m_CallBack;
};

}  // namespace GameService006
