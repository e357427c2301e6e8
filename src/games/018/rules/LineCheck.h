#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "games/018/rules/Board.h"

namespace GameService018 {

/// The fixed tables: the fourteen lines (lines 0 to 6 the reels from the top, 7 to 13 the rows from reel 0) and the
/// pay table, a multiple of the bet for a run of 4 to 7 of each symbol.
struct GameRule {
    static const std::array<std::array<int, BAR_UNIT>, LINE_COUNT> m_LineRule;
    static const std::array<std::array<float, 6>, 4> g_fAryWinRule;
};

/// One paid run: its cells in line order (wilds included), its line and its pay.
struct LineData {
    std::vector<int> m_iAryUnitData;
    int m_iLine = -1;
    int64_t m_iScore = 0;
    bool m_bBonus = false;
};

/// Checks a board along its fourteen lines: on each line, runs of four or more equal symbols pay, a wild joins any
/// run (and, between two runs, both), and a run holding a bonus version sets the bonus flag. Hands the paid runs,
/// the wild cells (cells of exactly 6, none when there are none) and the flag to its end callback; the callback of
/// the first check stays in force.
class LineCheck {
public:
    using CheckCallBack = std::function<void(std::vector<LineData>& runs, const std::vector<int>& wilds, bool bonus)>;
    static constexpr int MAX_UNIT = BAR_UNIT;
    static constexpr int WIN_COUNT = 3;

    void CheckData(const Board& board, int64_t bet, CheckCallBack callback = {});
    /// The table's pay of `length` (4 to 7) of `symbol` at a bet, times the bet in single precision, cut to a whole
    /// number; 0 off the table.
    static int64_t getScore(int symbol, int length, int64_t bet);

    std::vector<LineData>& runs() { return m_AryLineData; }
    const std::vector<LineData>& runs() const { return m_AryLineData; }
    const std::vector<int>& wilds() const { return m_iAryWildData; }
    bool bonus() const { return m_bBonus; }

private:
    void checkLine(int line);
    void pay(int line, int symbol, const std::vector<int>& cells);

    Board m_iAryIconData{};
    int64_t m_iBetMoney = 0;
    std::array<int, BAR_UNIT> m_LineIconData{};
    std::vector<LineData> m_AryLineData;
    std::vector<int> m_iAryWildData;
    bool m_bBonus = false;
    CheckCallBack m_CheckCallBack;
};

/// The sum of a round's pays.
int64_t roundWin(const std::vector<LineData>& runs);

/// The cells a round explodes: every cell of its runs and the four neighbours of each (the cell above and below on
/// its reel, the same slot on the reels either side), each once.
std::array<bool, MAX_UNIT> explosionSet(const std::vector<LineData>& runs);
/// The exploded cells in the order they take supply values: reel 0 to 6, each reel from the top.
std::vector<int> supplyOrder(const std::array<bool, MAX_UNIT>& exploded);

/// A whole spin as the machine plays it: check; a round with paid runs explodes its cells and fills them in place
/// with the next supply values; the spin ends at the first check that pays no run.
struct SpinPlay {
    int64_t win = 0;       // every round's pays
    int rounds = 0;        // rounds that paid
    int bonusRounds = 0;   // rounds whose runs held a bonus version (each asks for a bonus game)
    int supplyUsed = 0;    // supply values taken
    bool wilds = false;    // a wild stood on a checked board
    bool complete = true;  // no round ran short of supply values
    std::vector<int64_t> roundWins;
    Board last{};  // the board the spin ends on
};
SpinPlay playSpin(const Board& first, const std::vector<int>& supply, int64_t bet);

}  // namespace GameService018
