#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "games/012/rules/Rules.h"

namespace GameService012 {

/// The login [11, 8 bytes]: cells 0 to 13 two a byte, high nibble first, and cell 14 in the low nibble of the
/// last byte.
inline constexpr int kLoginBytes = 8;
Board decodeLogin(std::span<const uint8_t> message);
std::vector<uint8_t> writeLogin(const Board& board);

/// A result's bytes after the head: each round is its nibble count N (15 plus its respin symbols) and a stream of
/// nibbles, low nibble first, cells 0 to 14 and then the respin symbols (8 bytes when N is 16 or less, else half N
/// rounded up). The base round comes first; when the last base board gives free games, a marker 0xFF, their number
/// and one round each follow. Reads past the end give 0.
inline constexpr uint8_t kFreeGamesMarker = 0xFF;
/// The head, the base round's count and its board: less is not a whole result.
inline constexpr int kResultLength = 10 + 1 + 8;

/// One round as it travels.
struct Round {
    Board board{};
    std::vector<int> respins;
};

/// Reads the rounds from `at` (the base round's count) into a result record: the base board as the chain's first
/// entry and the free games' rounds in record order.
ResultData readRounds(std::span<const uint8_t> bytes, size_t at);
/// The bytes of a base round and its free games (none: no marker).
std::vector<uint8_t> writeRounds(const Round& base, std::span<const Round> freeGames);

}  // namespace GameService012
