/*
 * Accepts or refuses whole login and result packets and reduces an accepted result to its win and
 * bonus flag. Both checks are reached through the function pointers in kReading and share the
 * bonus-line test.
 */
#include "games/004/rules/Reading.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "games/004/rules/CGameService004Checker.h"
#include "games/004/rules/Messages.h"

namespace GameService004 {

namespace {

bool hasBonusLine(const LineCodes& codes) {
    return std::count(codes.begin(), codes.end(), CGameService004Checker::BONUS_LINE) > 0;
}

std::optional<base::SpinReading> readSpin(std::span<const uint8_t> result, int64_t bet) {
    const auto read = readResult(result);
    // The server's line codes are the shared rules' own, and nine bonus symbols (which pay and start nothing)
    // never come.
    if (!read || result.size() != size_t(kResultLength) || !boardInRange(read->board) ||
        read->codes != lineCodesOf(read->board) ||
        std::all_of(read->board.begin(), read->board.end(), [](int s) { return s == kBonus; }))
        return std::nullopt;
    // The win is worked out from board, codes and bet; the win figure carried in the packet is not
    // used here.
    const int64_t win = CGameService004Checker::evaluate(read->board, read->codes, bet).m_iPlayerWin;
    return base::SpinReading{win, hasBonusLine(read->codes), 0};
}

bool wholeLogin(std::span<const uint8_t> login) {
    const Board board = readLoginBoard(login);
    // readLoginBoard ignores surplus bytes, so the exact length test is what refuses a packet that
    // is too long.
    return login.size() == size_t(kLoginLength) && boardInRange(board) && !hasBonusLine(lineCodesOf(board));
}

}  // namespace

const base::ResultReading kReading{&readSpin, &wholeLogin};

}  // namespace GameService004
