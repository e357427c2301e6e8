#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "games/007/rules/Board.h"
#include "games/007/rules/GameData.h"
#include "games/007/rules/GameRule.h"

namespace GameService007 {

/// The number of free rounds four wilds start, and the counter of the last one.
inline constexpr int kFreeRounds = 3;
inline constexpr int MAX_BONUSROUND = 2;

/// The cells an evaluation blows away: every cell of every winning line, bonus lines included, but never a held
/// corner while the free rounds run.
std::array<bool, MAX_UNIT> blownCells(const std::vector<LineData>& lines, bool freeRounds);
/// The number of blown cells of each column.
std::array<int, BAR_COUNT> blownPerColumn(const std::array<bool, MAX_UNIT>& blown);

/// The board after a cascade: in each column the survivors fall into the gaps, keeping their order, and the new
/// cells fill the top rows, new cell k on row k (row k + 1 under a held corner); `fresh` holds each column's new
/// symbols from the top. In the free rounds the outer columns keep their top and bottom cells.
Board cascade(const Board& board, const std::array<bool, MAX_UNIT>& blown, const GameData::ReData& fresh,
              bool freeRounds);

/// A whole spin played the way the machine plays it, for the server and for the reading of a result.
struct SpinPlay {
    int64_t win = 0;              // every step's line pays
    int evaluations = 0;          // boards evaluated
    int cascades = 0;             // refills
    int bonusEvaluations = 0;     // evaluations that show a bonus line (each asks for one bonus game)
    bool freeRounds = false;      // four wilds started the free rounds
    int blocksUsed = 0;           // extra blocks taken
    bool complete = true;         // no refill or free round lacked its block
    bool freeCornersWild = true;  // every free round's first board held wilds in its corners
};

/// Plays a spin from its first board and extra blocks at a total bet: evaluate; a win blows its cells away and is
/// refilled from the next block (none after the evaluation that starts the free rounds); a board without a win
/// ends the spin, or in the free rounds ends the round, the next one starting from the next block, three rounds in
/// all. A refill or round whose block is missing ends the spin there (`complete` false).
SpinPlay playSpin(const Board& first, const std::vector<GameData::Block>& extras, int64_t bet);

}  // namespace GameService007
