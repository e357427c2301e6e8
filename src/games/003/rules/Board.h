#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/BigWinRule.h"
#include "games/common/rules/FiveByThree.h"

namespace GameService003 {

using namespace GameRules::FiveByThree;

/// The big win: a spin that wins at least 30 times the bet, all its wins counted. The client's entry shows it by
/// this rule and the practice server's dealer is held to it.
inline constexpr base::BigWinRule kBigWin{30};

/// Symbols 0 (the highest paying) to 9 pay; 10 is the scatter that starts the bonus, 11 the wild.
inline constexpr int MIN_ICON = 0;
inline constexpr int MAX_ICON = 11;
inline constexpr int kBonusSymbol = 10;
inline constexpr int kWildSymbol = 11;
/// A result with more than this many bonus symbols starts the bonus game.
inline constexpr int kBonusTrigger = 2;
/// The board travels as 16 nibbles in 8 bytes, high nibble first; the sixteenth is not used.
inline constexpr int kBoardBytes = 8;

/// The board of 8 board bytes (missing bytes read as 0), or none when a cell holds a value outside MIN_ICON ..
/// MAX_ICON.
std::optional<Board> decodeBoard(std::span<const uint8_t> bytes);
/// The 8 board bytes of a board; the unused sixteenth nibble is 0.
std::array<uint8_t, kBoardBytes> encodeBoard(const Board& board);

/// Per column: all three cells hold the wild.
std::array<bool, kColumns> wildReels(const Board& board);
/// The cells of every wild reel, in column order, each top to bottom (c, c + 5, c + 10).
std::vector<int> wildReelCells(const Board& board);
/// The cells holding the bonus symbol, column by column, each top to bottom.
std::vector<int> bonusCells(const Board& board);

}  // namespace GameService003
