/*
 * Judges a message by playing it: a spin is read only if its symbols carry playSpin to the end
 * with the refills used up, and a login only if its board wins nothing.
 */
#include "games/011/rules/Reading.h"

#include <algorithm>

#include "games/011/rules/GameData.h"
#include "games/011/rules/Messages.h"

namespace GameService011 {

namespace {

std::optional<base::SpinReading> readSpin(std::span<const uint8_t> result, int64_t bet) {
    const auto head = base::protocol::SpinResultHead::parse(result);
    if (!head) return std::nullopt;
    const auto symbols = readSymbols(result);
    if (!symbols) return std::nullopt;
    // Four bits can hold 8 to 15, which are no symbols, so such values are turned away before the
    // play.
    if (!std::all_of(symbols->board.begin(), symbols->board.end(), isSymbol)) return std::nullopt;
    if (!std::all_of(symbols->extras.begin(), symbols->extras.end(), isSymbol)) return std::nullopt;
    const SpinPlay play = playSpin(symbols->board, symbols->extras, bet);
    const int over = int(symbols->extras.size()) - play.extrasUsed;
    // Four refills make 19 symbols, sent in ten bytes and read back as 20: one is left over, and
    // it must be 0.
    const bool padded = over == 1 && (MAX_UNIT + symbols->extras.size()) % 2 == 0 && symbols->extras.back() == 0;
    if (!play.complete || (over != 0 && !padded)) return std::nullopt;
    return base::SpinReading{.win = play.win,
                             .startsBonus = play.bonusEvaluations > 0,
                             .ownFeature = play.cascades > 0,
                             .laterBonusGames = std::max(play.bonusEvaluations - 1, 0)};
}

bool wholeLogin(std::span<const uint8_t> login) {
    if (login.size() != size_t(kLoginLength)) return false;
    const auto board = readLoginBoard(login);
    if (!board || !std::all_of(board->begin(), board->end(), isSymbol)) return false;
    LineCheck check;
    // The bet does not matter here, as a winning line is listed even when its pay truncates to 0.
    check.CheckData(*board, 100);
    return check.wins().empty();
}

}  // namespace

const base::ResultReading kReading{&readSpin, &wholeLogin, "cascades"};

}  // namespace GameService011
