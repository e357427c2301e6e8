/*
 * Supplies a table of two functions that judge raw packets: one works out a spin's win and
 * features from its board and the bet, the other accepts or refuses a login.
 */
#include "games/003/rules/Reading.h"

#include <cstdint>
#include <optional>
#include <span>

#include "games/003/rules/Messages.h"
#include "games/003/rules/RoundData.h"

namespace GameService003 {

namespace {
std::optional<base::SpinReading> readSpin(std::span<const uint8_t> result, int64_t bet) {
    const auto read = readResult(result);
    const auto board = read ? decodeBoard(read->board) : std::nullopt;
    // readResult also takes longer packets; here the length must match exactly.
    if (!board || result.size() != size_t(kResultLength)) return std::nullopt;
    // The win is worked out from the board; the packet's own win field is not used.
    return base::SpinReading{RoundData(*board, bet).totalWin(), int(bonusCells(*board).size()) > kBonusTrigger, 0,
                             !wildReelCells(*board).empty()};
}

bool wholeLogin(std::span<const uint8_t> login) {
    const auto bytes = readLoginBoard(login);
    const auto board = bytes ? decodeBoard(*bytes) : std::nullopt;
    return login.size() == size_t(kLoginLength) && board && int(bonusCells(*board).size()) <= kBonusTrigger;
}

}  // namespace

const base::ResultReading kReading{&readSpin, &wholeLogin, "a whole wild reel"};

}  // namespace GameService003
