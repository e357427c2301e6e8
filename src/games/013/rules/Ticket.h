#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "base/BigWinRule.h"

namespace GameService013 {

// A scratch card: 25 covered spots hiding the codes 1 to 25, nine of which the player uncovers, and a 3 × 3 table of
// nine winning codes. Every uncovered code that is a winning code marks its table cell; rows, columns and diagonals
// of marked cells are the ticket's lines. Spots are numbered 0 to 24 (sent as 1 to 25), table cells 0 to 8 row by
// row (cell = row × 3 + column).

inline constexpr int kGameNo = 13;
inline constexpr int iNumOfWiningCodes = 9;  // winning codes, card codes of a ticket, scratches, table cells
inline constexpr int iAllNumScratches = 25;  // spots of the card, and the highest code
inline constexpr int kBetUnit = 1000;        // the purchase carries the bet in thousands, in one byte
inline constexpr int kMaxBet = 255 * kBetUnit;
inline constexpr int kTableLines = 8;

/// From 50 times the bet the ticket's win plays the big-win overlay.
inline constexpr base::BigWinRule kBigWin{50};

using Codes = std::array<uint8_t, iNumOfWiningCodes>;

/// The cells of each table line, by line number; line k sets bit k of the line mask.
inline constexpr std::array<std::array<int, 3>, kTableLines> kLineCells{{
    {0, 1, 2},
    {3, 4, 5},
    {6, 7, 8},  // rows
    {0, 3, 6},
    {1, 4, 7},
    {2, 5, 8},  // columns
    {0, 4, 8},
    {2, 4, 6},  // diagonals
}};

/// A code lies in 1..25.
constexpr bool isCode(int code) {
    return code >= 1 && code <= iAllNumScratches;
}

/// The draw of nine distinct values of 1..25 into `result`, keeping its first `keep` entries (which must be distinct
/// values of 1..25): each further value is picked uniformly from those not yet taken. `pick(n)` gives an index in
/// [0, n); an index of n or more takes the last.
template <class Pick>
void drawCodes(std::span<uint8_t, iNumOfWiningCodes> result, int keep, Pick&& pick) {
    std::vector<uint8_t> pool;
    pool.reserve(iAllNumScratches);
    for (int c = 1; c <= iAllNumScratches; ++c) pool.push_back(uint8_t(c));
    keep = std::clamp(keep, 0, iNumOfWiningCodes);
    for (int i = 0; i < keep; ++i) std::erase(pool, result[size_t(i)]);
    for (int i = keep; i < iNumOfWiningCodes && !pool.empty(); ++i) {
        const size_t at = std::min(size_t(pick(int(pool.size()))), pool.size() - 1);
        result[size_t(i)] = pool[at];
        pool.erase(pool.begin() + std::ptrdiff_t(at));
    }
}

/// The same with a random engine.
template <class Engine>
Codes drawCodes(Engine& random) {
    Codes codes{};
    drawCodes(std::span<uint8_t, iNumOfWiningCodes>(codes), 0,
              [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); });
    return codes;
}

/// The table cell of a winning code, or -1 when the code is not one of them.
int tableCellOf(const Codes& winning, int code);
/// The mask of the lines whose three cells are all marked (bit t of `marked` is cell t).
uint8_t lineMask(uint16_t marked);
/// The cells the card codes mark.
uint16_t markedCells(const Codes& winning, std::span<const uint8_t> card);
/// The number of lines a mask holds.
int lineCount(uint8_t mask);
/// Whether the special code doubles the prize: it is one of the uncovered card codes and a winning code.
bool specialMatched(const Codes& winning, std::span<const uint8_t> card, int special);

/// What a ticket pays, in tenths of the bet, by the number of its lines (0 to 8; seven cannot be made).
inline constexpr std::array<int, kTableLines + 1> kLinePrize{0, 13, 90, 300, 600, 1200, 2000, 0, 5000};
/// A matched special code doubles the prize.
inline constexpr int kSpecialFactor = 2;

/// The prize of a ticket: the bet × its line prize, doubled when its special code matched.
int64_t ticketPrize(int64_t bet, uint8_t lines, bool special);

/// Nine codes that are distinct codes of 1..25.
bool distinctCodes(std::span<const uint8_t> codes);

/// The whole card: the k-th uncovered code on the k-th scratched spot, the other codes of 1..25 on the other
/// spots in random order. `spots` are 0..24 and distinct, `card` distinct codes.
template <class Engine>
std::array<uint8_t, iAllNumScratches> layCard(const Codes& card, std::span<const uint8_t> spots, Engine& random) {
    std::array<uint8_t, iAllNumScratches> whole{};
    std::vector<uint8_t> rest;
    for (int c = 1; c <= iAllNumScratches; ++c)
        if (std::find(card.begin(), card.end(), uint8_t(c)) == card.end()) rest.push_back(uint8_t(c));
    std::shuffle(rest.begin(), rest.end(), random);
    for (size_t k = 0; k < spots.size() && k < card.size(); ++k) whole[spots[k]] = card[k];
    for (auto& code : whole)
        if (code == 0 && !rest.empty()) {
            code = rest.back();
            rest.pop_back();
        }
    return whole;
}

}  // namespace GameService013
