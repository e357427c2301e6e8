#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/BigWinRule.h"

namespace GameService016 {

// The plate of 6 × 6 nesting dolls: cell 6 × row + column, row 0 on top. Colours 1 to 5 pay for runs of three or
// more along 26 lines (rows, columns and the diagonals of three cells or more); colour 0 is the bonus doll, which
// never runs. A spin's result is a list of boards: the plate shown first, then the plate after each cascade step.
inline constexpr int MAX_PLATE_WIDTH = 6;
inline constexpr int MAX_PLATE_HEIGHT = 6;
inline constexpr int MAX_UNIT = MAX_PLATE_WIDTH * MAX_PLATE_HEIGHT;
inline constexpr int MAX_PERUNIT_COLOR = 5;
inline constexpr int BONUS_COLOR = 0;
inline constexpr int MAX_LINE = 26;
inline constexpr int MAX_CHECKUNIT = 6;
inline constexpr int MIN_SPLASH = 3;
inline constexpr int NOT_UNIT = -1;
/// The innermost of a doll's four nesting levels: a doll that opens to it closes and is replaced.
inline constexpr int MIN_STAGE = 3;
/// The divisor of a run's win: length × colour × bet / 10.
inline constexpr int32_t LINE_BET = 10;
/// Bytes of one board in a result: one unread byte (never 255), then 12 bytes of three base-6 cells each.
inline constexpr int kBoardBytes = 13;
/// A byte of this value is no part of the board area.
inline constexpr uint8_t kSkippedByte = 255;

/// The big win: at least 30 times the bet.
inline constexpr base::BigWinRule kBigWin{30};

using Board = std::array<int32_t, MAX_UNIT>;
using LineRow = std::array<int32_t, 1 + MAX_CHECKUNIT>;

/// The 26 lines: the line's number, then its cells in reading order, `NOT_UNIT` past its end.
const std::array<LineRow, MAX_LINE>& lineRule();

/// A paying run of one line.
struct Line {
    int32_t m_iLinePos = 0;
    int32_t m_iStartPos = 0;  // first cell of the run in reading order
    int32_t m_iAmount = 0;    // 3 to 6
    int32_t m_iColor = 0;     // 1 to 5
    int32_t m_iScore = 0;
};

/// One evaluation of a plate: every run of every line, the winning cells, the win.
struct Judgement {
    std::vector<Line> runs;
    std::array<bool, MAX_UNIT> winning{};
    int32_t win = 0;
    int splashCount() const;
};

/// A run's win: length × colour × bet / 10 in 32-bit integers, the division last.
int32_t runScore(int32_t amount, int32_t color, int32_t bet, int32_t lineBet = LINE_BET);
/// Reads one line of the plate into runs (appended to `out`).
void checkLine(const LineRow& row, const Board& board, int32_t bet, Judgement& out, int32_t lineBet = LINE_BET);
/// Lines 0 to 25 in order.
Judgement judgeLine(const Board& board, int32_t bet);

/// What one cascade step does to the dolls that stand on the plate: the nesting level each shows, by cell.
struct Dolls {
    std::array<int32_t, MAX_UNIT> stage{};
};

/// One cascade step after an evaluation with runs: winning dolls burst; the others open one level, and those that
/// reach the innermost close. The bursting and closing cells, in cell order, get fresh dolls from the next board;
/// every closing bonus doll starts a bonus game.
struct Step {
    std::vector<int32_t> replaced;
    std::vector<int32_t> bonusCells;
};
Step cascadeStep(Dolls& dolls, const Judgement& judgement, const Board& board);

/// The boards of a result's board area (from byte 10): the 255 bytes dropped, 13 bytes a board. None when what is
/// left is empty or no whole number of boards.
std::optional<std::vector<Board>> decodeBoards(std::span<const uint8_t> area);
/// The board area of a list of boards (each board's unread byte 0).
std::vector<uint8_t> encodeBoards(std::span<const Board> boards);

/// A whole spin played out as the plate plays it.
struct SpinPlay {
    int64_t win = 0;
    int bonusGames = 0;
    int steps = 0;  // cascade steps with runs
    /// The boards held exactly one more than the steps, and every cell that was not replaced kept its colour.
    bool whole = false;
};
SpinPlay playSpin(std::span<const Board> boards, int32_t bet);

}  // namespace GameService016
