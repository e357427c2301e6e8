#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "games/011/rules/Board.h"

namespace GameService011 {

/// The fixed tables: the fifteen lines (their cells from reel 0 to reel 4) and the pay rates, a multiple of the
/// total bet for a run of three, four and five of a symbol.
struct GameData {
    static constexpr int MAX_UNIT = GameService011::MAX_UNIT;
    static const std::array<std::array<int, BAR_COUNT>, LINE_COUNT> m_LineRule;
    static const std::array<std::array<float, 6>, 3> m_fAryWinRule;
};

/// One win of an evaluation: a line's run from reel 0 with its pay, or the bonus entry (every bonus cell, no pay).
struct LineData {
    std::vector<int> m_iAryUnitData;
    int m_iLine = -1;
    int64_t m_iScore = 0;
    bool m_bBonus = false;
};

/// Evaluates a board: three bonus symbols or more anywhere make the bonus entry, always first; then each line pays
/// its one run from reel 0 (wilds stand in for the run's symbol, a line of wilds alone pays nothing). Its list of
/// wins is one object for its whole life, cleared and refilled by every evaluation.
class LineCheck {
public:
    using CheckCallBack = std::function<void(std::vector<LineData>& wins, bool bonus)>;
    static constexpr int MAX_UNIT = 5;
    static constexpr int WIN_COUNT = 2;

    /// Evaluates and calls back; the callback of the first call stays in force.
    void CheckData(const Board& board, int64_t bet, CheckCallBack callback = {});
    std::vector<LineData>& wins() { return m_AryLineData; }
    const std::vector<LineData>& wins() const { return m_AryLineData; }
    bool bonus() const { return m_bBonus; }

    /// The pay of `count` equal symbols (3 to 5) at a total bet, truncated as the machine truncates it.
    static int64_t pay(int symbol, int count, int64_t bet);

private:
    void CheckBonus();
    void CheckNextLine(int line);

    Board m_iAryIconData{};
    int64_t m_iBetMoney = 0;
    std::vector<LineData> m_AryLineData;
    int m_iBonusCount = 0;
    bool m_bBonus = false;
    CheckCallBack m_CheckCallBack;
};

/// The sum of the line wins of a list (the bonus entry pays nothing).
int64_t lineWin(const std::vector<LineData>& wins);

/// The cells a step removes: every bonus cell when the step has the bonus, and all five cells of every winning line.
std::array<bool, MAX_UNIT> removedCells(const Board& board, const std::vector<LineData>& wins, bool bonus);
/// Removed cells per reel.
std::array<int, BAR_COUNT> removedPerReel(const std::array<bool, MAX_UNIT>& removed);
/// How a step's refills are taken from the spin's extra symbols: first row 2 of each reel that lost three cells,
/// reels left to right, then row 1 of each that lost two or more, then row 0 of each that lost any. Each entry is
/// the cell (reel × 3 + row) that the next extra symbol fills.
std::vector<int> refillOrder(const std::array<int, BAR_COUNT>& lost);
/// The board after a step: in each reel the cells that stay fall to the bottom in their order, and the new symbols
/// (by row, `fresh[reel][row]`) fill the rows above them.
Board cascade(const Board& board, const std::array<bool, MAX_UNIT>& removed,
              const std::array<std::array<int, BAR_UNIT>, BAR_COUNT>& fresh);

/// A whole spin played the way the machine plays it: evaluate; a step with wins removes its cells and takes its
/// refills from the extra symbols; the spin ends at the first evaluation with no win and no bonus.
struct SpinPlay {
    int64_t win = 0;            // every step's line pays
    int evaluations = 0;        // boards evaluated
    int cascades = 0;           // steps that refilled
    int bonusEvaluations = 0;   // evaluations with three bonus symbols or more (each asks for one bonus game)
    int extrasUsed = 0;         // extra symbols taken
    bool complete = true;       // no refill ran short of extra symbols
    std::vector<int> stepWins;  // each evaluation's line pays
};
SpinPlay playSpin(const Board& first, const std::vector<int>& extras, int64_t bet);

}  // namespace GameService011
