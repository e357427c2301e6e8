/*
 * Checks result and login messages and evaluates the boards in them, offered to the program as the
 * two functions in kReading. readSpin turns a result into its win, bonus and prize; wholeLogin
 * only accepts or rejects.
 */
#include "games/032/rules/Reading.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "base/protocol/GameMessages.h"
#include "games/032/rules/Messages.h"
#include "games/032/rules/Rules.h"

namespace GameService032 {

namespace {

/// A bet of a hundred a line, to judge a login board by.
constexpr int32_t kLoginBet = 100 * kLines;

bool symbolsInRange(const Board& board) {
    // Only the upper bound needs testing, since a decoded nibble runs from 0 to 15 and is never
    // negative.
    return std::all_of(board.begin(), board.end(), [](int s) { return s <= kMaxSymbol; });
}

std::optional<base::SpinReading> readSpin(std::span<const uint8_t> result, int64_t bet) {
    if (result.size() != size_t(kResultLength)) return std::nullopt;
    const auto bytes = result.subspan(base::protocol::kBoardOffset);
    // The last low nibble lies beyond the fifteenth cell, so a value there marks a malformed
    // result.
    if ((bytes.back() & 0x0F) != 0) return std::nullopt;
    const Board board = decodeBoard(bytes);
    if (!symbolsInRange(board)) return std::nullopt;
    const auto wins = LineCheck::evaluate(int32_t(bet), board);
    if (!wins) return base::SpinReading{};
    const SingleWinData& first = wins->m_WinData.m_listSingleWinData.front();
    // evaluate puts a whole-board prize first, and only its record has neither direction set, so
    // the first record decides.
    const bool prize = !first.m_bLeft && !first.m_bRight && first.m_listAryiWinUnit.size() == size_t(kCells);
    return base::SpinReading{wins->AllWinScore, wins->m_WinData.m_bBonus, 0, prize};
}

bool wholeLogin(std::span<const uint8_t> login) {
    if (login.size() != size_t(1 + kBoardBytes)) return false;
    const Board board = decodeLogin(login);
    const auto wins = LineCheck::evaluate(kLoginBet, board);
    return symbolsInRange(board) && !(wins && wins->m_WinData.m_bBonus);
}

}  // namespace

const base::ResultReading kReading{&readSpin, &wholeLogin, "a whole-board prize"};

}  // namespace GameService032
