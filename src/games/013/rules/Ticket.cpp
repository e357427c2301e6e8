/*
 * Scores a scratch ticket in steps that feed one another: uncovered codes become a bit set of
 * marked table cells, that set becomes a mask of full lines, and the number of lines picks the
 * prize.
 */
#include "games/013/rules/Ticket.h"

#include <algorithm>
#include <bit>

namespace GameService013 {

int tableCellOf(const Codes& winning, int code) {
    for (int t = 0; t < iNumOfWiningCodes; ++t)
        if (winning[size_t(t)] == code) return t;
    return -1;
}

uint8_t lineMask(uint16_t marked) {
    uint8_t mask = 0;
    for (int k = 0; k < kTableLines; ++k) {
        const auto& cells = kLineCells[size_t(k)];
        if (std::all_of(cells.begin(), cells.end(), [&](int t) { return (marked >> t) & 1; })) mask |= uint8_t(1 << k);
    }
    return mask;
}

uint16_t markedCells(const Codes& winning, std::span<const uint8_t> card) {
    uint16_t marked = 0;
    for (const uint8_t code : card)
        if (const int t = tableCellOf(winning, code); t >= 0) marked |= uint16_t(1 << t);
    return marked;
}

int lineCount(uint8_t mask) {
    return std::popcount(mask);
}

bool specialMatched(const Codes& winning, std::span<const uint8_t> card, int special) {
    return tableCellOf(winning, special) >= 0 && std::find(card.begin(), card.end(), special) != card.end();
}

int64_t ticketPrize(int64_t bet, uint8_t lines, bool special) {
    if (bet <= 0) return 0;
    // The factor is in tenths, so the product comes before the division: a bet of 1000 with two
    // lines pays 1000 × 90 / 10 = 9000, or 18000 with the special code.
    const int64_t prize = bet * kLinePrize[size_t(lineCount(lines))] / 10;
    return special ? prize * kSpecialFactor : prize;
}

bool distinctCodes(std::span<const uint8_t> codes) {
    uint32_t seen = 0;
    for (const uint8_t c : codes) {
        // The range test comes first and keeps the shift at 25 or less, inside the 32 bits of the
        // set.
        if (!isCode(c) || (seen >> c) & 1) return false;
        seen |= 1u << c;
    }
    return true;
}

}  // namespace GameService013
