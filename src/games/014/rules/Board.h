#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "base/BigWinRule.h"

namespace GameService014 {

/// The big win: a spin whose running win (its paths, its scatters and its bonus game) reaches 30 times the bet.
inline constexpr base::BigWinRule kBigWin{30};

/// Six reels of 2, 3, 4, 5, 6 and 7 rows, a widening staircase of 27 cells, numbered reel by reel and, within a
/// reel, from the top: reel 0 holds cells 0 and 1, reel 5 cells 20 to 26.
inline constexpr int BAR_COUNT = 6;
inline constexpr int MAX_UNIT = 27;
inline constexpr std::array<int, BAR_COUNT> kRows{2, 3, 4, 5, 6, 7};
inline constexpr std::array<int, BAR_COUNT> kFirstCell{0, 2, 5, 9, 14, 20};

/// The symbols: the wild stands in for every other on a path (the bonus symbol too), 1 to 8 pay along paths, the
/// scatter pays anywhere from three on, and a path of bonus symbols through all six reels starts the bonus game.
struct GameData {
    enum EICON_TYPE {
        WILD = 0,
        FISHER_MAN = 1,
        WOMAN = 2,
        LANTERN = 3,
        PAPERFAN = 4,
        HAT = 5,
        K = 6,
        Q = 7,
        J = 8,
        SCATTER = 9,
        BONUS = 10,
    };
};
inline constexpr int MAX_ICONTYPE = 11;
inline constexpr int WILD_TYPE = GameData::WILD;
inline constexpr int SCATTER_TYPE = GameData::SCATTER;
inline constexpr int BONUS_TYPE = GameData::BONUS;
/// The most scatters the pay table knows.
inline constexpr int kMostScatters = 10;
/// The least bet of the machine.
inline constexpr int MIN_BET = 50;

using Board = std::array<int, MAX_UNIT>;
/// A board as the evaluator takes it: each reel's symbols from the top, reel 0 first.
using Reels = std::array<std::vector<int>, BAR_COUNT>;

constexpr int cellOf(int reel, int row) {
    return kFirstCell[size_t(reel)] + row;
}
constexpr int reelOf(int cell) {
    int reel = 0;
    while (reel + 1 < BAR_COUNT && cell >= kFirstCell[size_t(reel + 1)]) ++reel;
    return reel;
}
constexpr bool isSymbol(int value) {
    return value >= 0 && value < MAX_ICONTYPE;
}

Reels reelsOf(const Board& board);
Board boardOf(const Reels& reels);
int scatterCount(const Board& board);
/// Every cell holds a symbol of the table and the scatters are no more than the table pays for.
bool playable(const Board& board);

}  // namespace GameService014
