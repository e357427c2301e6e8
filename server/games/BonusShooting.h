#pragma once
#include <cstdint>
#include <random>
#include <vector>

namespace server::games {

/// A dealt mini-game: its own bytes (what the bonus packet carries from byte 10) and its win in coins.
struct BonusOutcome {
    std::vector<uint8_t> data;
    int64_t win = 0;
};

/// The shooting gallery (bonus type 7): 36 values on the pictures' grid. Every stage ends before its last board;
/// the first two by a second arrow (on to the next stage) or a repeated value (the win), the last by a win. The
/// later stages a won game never reaches are dealt whole all the same.
BonusOutcome dealShooting(int64_t bet, std::mt19937_64& random);

}  // namespace server::games
