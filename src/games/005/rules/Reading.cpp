/*
 * Judges whether a spin or login packet is acceptable to game 005 and works out what a spin pays.
 * Packets are decoded by the message readers, then the board goes through the same scoring that
 * fills win records.
 */
#include "games/005/rules/Reading.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "games/005/rules/LinesData.h"
#include "games/005/rules/Messages.h"

namespace GameService005 {

namespace {
std::optional<base::SpinReading> readSpin(std::span<const uint8_t> result, int64_t bet) {
    const auto read = readResult(result);
    const auto board = read ? validBoard(read->cells) : std::nullopt;
    // readResult lets a longer packet through; here the length must match exactly.
    if (!board || result.size() != size_t(kResultLength)) return std::nullopt;
    for (const int reel : {0, kReels - 1})  // the outer reels hold no wild
        for (int row = 0; row < kRows[size_t(reel)]; ++row)
            if ((*board)[size_t(cellIndex(reel, row))] == kWild) return std::nullopt;
    std::vector<LinesData> records;
    // The pool may hold more records than were filled, so the count goes along to totalWin.
    const int count = calculateScore(*board, bet, records);
    return base::SpinReading{totalWin(records, count), hasBonusPattern(*board), 0};
}

bool wholeLogin(std::span<const uint8_t> login) {
    const auto board = readLoginBoard(login);
    return board && !hasBonusPattern(*board);
}

}  // namespace

const base::ResultReading kReading{&readSpin, &wholeLogin};

}  // namespace GameService005
