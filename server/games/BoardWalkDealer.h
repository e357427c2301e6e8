#pragma once
#include <cstdint>
#include <random>
#include <vector>

namespace server::games {

/// One board walk as dealt: the game's own bytes of the bonus packet (board index, then the wheel result of every
/// turn) and its win.
struct BoardWalkDeal {
    std::vector<uint8_t> data;
    int64_t win = 0;
};

/// The highest running score a dealt walk ends on.
inline constexpr int kMaxWalkScore = 200;

/// Deals a board walk: a board 0-5, then steps of 1 to 6 cells that never leave the board, up to the first exit cell
/// the walk lands on, with a score of at most `kMaxWalkScore`. The win is the walk's running score times the bet.
BoardWalkDeal dealBoardWalk(int64_t bet, std::mt19937_64& random);

}  // namespace server::games
