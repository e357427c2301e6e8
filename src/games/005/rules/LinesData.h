#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "games/005/rules/Board.h"

namespace GameService005 {

/// One win record of a spin: the cells that take part and what it pays.
struct LinesData {
    std::array<bool, kCells> singleLine{};
    bool beShow = false;     // still to be shown
    bool isBonus = false;    // the bonus pattern, which pays nothing itself and leads to the bonus game
    bool tmpBeShow = false;  // was shown; kept for a replay
    int64_t score = 0;       // ten times the shown win

    /// The coins the record pays: its score ÷ 10.
    int64_t win() const { return score / 10; }
    void clear();
};

/// Evaluates a board at a bet into `pool`, reusing its records (the pool grows, never shrinks, and every record's
/// flags are cleared first). Returns the number of records filled, in this order: ways from the left (anchors of
/// reel 0 top to bottom), ways from the right (anchors of reel 4 bottom to top), the scatter, the bonus pattern.
///
/// A cell matches an anchor symbol when it shows it or the wild; an anchor showing the scatter or the bonus symbol
/// matches nothing. Every counted cell is marked as used and is no anchor afterwards, so a way over all five reels is
/// paid once, from the left. Pays are multiplied in 64 bits.
int calculateScore(const Board& board, int64_t bet, std::vector<LinesData>& pool);

/// The win of the first `count` records of a pool: the sum of their own wins.
int64_t totalWin(const std::vector<LinesData>& pool, int count);

/// The bonus pattern: every reel shows the bonus symbol or the wild.
bool hasBonusPattern(const Board& board);

}  // namespace GameService005
