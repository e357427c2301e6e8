#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "games/017/rules/Rules.h"

namespace GameService017 {

/// The login [11, a filler byte, 9 cells]: each cell is its symbol + 1 (a 0 reads as -1, a cell that shows
/// nothing).
inline constexpr int kLoginBytes = 1 + kCells;
Board decodeLogin(std::span<const uint8_t> message);
std::vector<uint8_t> writeLogin(const Board& board);

/// A result's bytes after the head: records of a tag and nine cells. Tag 0 is one final board; any other tag a
/// respin, two boards: a cell byte below 8 gives both boards that number, 153 the held seven before and "kept"
/// after, any other byte the low nibble before and the high nibble after. On the wire a cell is its symbol + 1,
/// 153 the held seven, and 0 keeps the cell of the board before it.
inline constexpr int kRecordBytes = 1 + kCells;
inline constexpr uint8_t kWireLockedSeven = 0x99;
/// The head and one record: less holds no board.
inline constexpr int kResultLength = 10 + kRecordBytes;

/// One game's boards as they travel: its board, or the boards before and after its respin.
struct Round {
    Board board{};
    bool respun = false;
    Board after{};
};

/// Reads the records from `at` into `out` (boards, tags, the count of final boards), converting every board; false
/// when there is no whole record or the first board keeps a cell that no board before it holds.
bool readRecords(std::span<const uint8_t> bytes, size_t at, ResultData& out);
/// The records of the spin's round and its free games. A respin's held cells travel as their own number (a held 8
/// as 0x09); the held seven as 0x99.
std::vector<uint8_t> writeRounds(std::span<const Round> rounds);

}  // namespace GameService017
