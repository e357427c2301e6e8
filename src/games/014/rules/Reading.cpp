/*
 * Judges raw messages with the machine's own evaluator and offers the two checks as function
 * pointers in kReading. A message that is cut short or holds an unplayable board is turned down
 * before LineCheck sees it.
 */
#include "games/014/rules/Reading.h"

#include "games/014/rules/GameData.h"
#include "games/014/rules/Messages.h"

namespace GameService014 {

namespace {

std::optional<base::SpinReading> readSpin(std::span<const uint8_t> result, int64_t bet) {
    if (!base::protocol::SpinResultHead::parse(result)) return std::nullopt;
    const auto board = readResultBoard(result);
    if (!board || !playable(*board)) return std::nullopt;
    LineCheck check;
    check.CheckData(bet, reelsOf(*board));
    if (check.wins().size() != check.scores().size()) return std::nullopt;
    return base::SpinReading{.win = check.total(), .startsBonus = check.bonus(), .scatters = scatterCount(*board) >= 3};
}

bool wholeLogin(std::span<const uint8_t> login) {
    if (login.size() != size_t(kLoginLength)) return false;
    const auto board = readLoginBoard(login);
    if (!board || !playable(*board)) return false;
    LineCheck check;
    // At a bet of 100 the smallest factor, 0.2, still pays 20, so truncation hides no win and an
    // empty list means there is none.
    check.CheckData(100, reelsOf(*board));
    return check.wins().empty();
}

}  // namespace

const base::ResultReading kReading{&readSpin, &wholeLogin};

}  // namespace GameService014
