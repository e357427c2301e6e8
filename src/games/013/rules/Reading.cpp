/*
 * Checks a settled ticket by working out its lines and prize again from the dealt codes, and
 * checks logins for the same rules through `kReading`.
 */
#include "games/013/rules/Reading.h"

#include "games/013/rules/Messages.h"

namespace GameService013 {

namespace {

std::optional<base::SpinReading> readSpin(std::span<const uint8_t> result, int64_t bet) {
    const auto head = base::protocol::SpinResultHead::parse(result);
    if (!head) return std::nullopt;
    const auto dealt = readDealt(result.subspan(base::protocol::kBoardOffset));
    if (!dealt || !distinctCodes(dealt->winning) || !distinctCodes(dealt->card) || !isCode(dealt->special))
        return std::nullopt;
    // The mask is recomputed from the codes, and a ticket whose stated mask differs is rejected
    // before any prize is worked out.
    const uint8_t lines = lineMask(markedCells(dealt->winning, dealt->card));
    if (lines != dealt->lineState) return std::nullopt;
    base::SpinReading reading;
    reading.win = ticketPrize(bet, lines, specialMatched(dealt->winning, dealt->card, dealt->special));
    reading.ownFeature = lines != 0;
    return reading;
}

// Demands the bare length, so a login carrying a ticket tail fails.
bool wholeLogin(std::span<const uint8_t> login) {
    const auto read = readLogin(login);
    return read && login.size() == size_t(kLoginLength) && distinctCodes(read->winning);
}

}  // namespace

const base::ResultReading kReading{&readSpin, &wholeLogin, "a table line"};

}  // namespace GameService013
