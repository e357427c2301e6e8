#pragma once
#include <array>
#include <cstdint>

#include "base/BigWinRule.h"

namespace GameService007 {

/// The big win: a spin whose running win (every cascade step, free round and bonus) reaches 30 times the bet.
inline constexpr base::BigWinRule kBigWin{30};

/// Four columns of four falling cells, held column by column: cell = column × 4 + row, rows from the top.
inline constexpr int MAX_UNIT = 16;
inline constexpr int BAR_COUNT = 4;
inline constexpr int BAR_UNIT = 4;
/// Values of one block of the result: a board in rows and three values the client does not read.
inline constexpr int ROUND_COUNT = 19;

/// Symbols: 0 the wild, 1 to 4 ordinary (1 pays most), 5 the bonus symbol; -1 marks a cell emptied on the client.
inline constexpr int WILD_TYPE = 0;
inline constexpr int BONUS_TYPE = 5;
inline constexpr int kSymbols = 6;
inline constexpr int kEmpty = -1;

using Board = std::array<int, MAX_UNIT>;

constexpr int cellOf(int column, int row) {
    return column * BAR_UNIT + row;
}
/// The corner cells that hold wilds through the free rounds.
inline constexpr std::array<int, 4> kFreeCorners{0, 3, 12, 15};
constexpr bool isFreeCorner(int cell) {
    return cell == 0 || cell == 3 || cell == 12 || cell == 15;
}
/// A value that names a symbol with a picture and a pay (values 6 to 9 of a block name none).
constexpr bool isSymbol(int value) {
    return value >= 0 && value < kSymbols;
}

}  // namespace GameService007
