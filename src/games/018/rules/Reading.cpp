/*
 * Checks whole packets against the rules and sums up what a spin result brings. readSpin goes from
 * the packet's form to its values and then replays the spin, so a result passes only when bytes,
 * ranges and play all agree. kReading hands both checks on as function pointers.
 */
#include "games/018/rules/Reading.h"

#include <algorithm>
#include <optional>
#include <span>

#include "games/018/rules/LineCheck.h"
#include "games/018/rules/Messages.h"

namespace GameService018 {

namespace {

std::optional<base::SpinReading> readSpin(std::span<const uint8_t> packet, int64_t bet) {
    if (!base::protocol::SpinResultHead::parse(packet, kResultLength)) return std::nullopt;
    const auto values = readResultValues(packet);
    if (!values || !valuesInRange(*values)) return std::nullopt;
    const size_t count = MAX_UNIT + values->supply.size();
    // The size must match exactly, so spare bytes at the end are refused too: 49 board values and
    // 2 supply values make 51, packed in 26 bytes after kValuesAt.
    if (packet.size() != size_t(kValuesAt) + (count + 1) / 2) return std::nullopt;
    const SpinPlay play = playSpin(values->board, values->supply, bet);
    if (!play.complete || play.supplyUsed != int(values->supply.size())) return std::nullopt;
    // The first bonus round is told by startsBonus and only the others are counted: 3 bonus rounds
    // give 2 later games, and none gives 0, not -1.
    return base::SpinReading{.win = play.win,
                             .startsBonus = play.bonusRounds > 0,
                             .ownFeature = play.rounds > 0,
                             .laterBonusGames = std::max(play.bonusRounds - 1, 0)};
}

bool wholeLogin(std::span<const uint8_t> login) {
    if (login.size() != size_t(kLoginLength) || login[0] != base::protocol::kMsgLogin) return false;
    const auto board = readLoginBoard(login);
    if (!board || !std::all_of(board->begin(), board->end(), isValue)) return false;
    LineCheck check;
    check.CheckData(*board, MIN_BET);
    return check.runs().empty();
}

}  // namespace

const base::ResultReading kReading{&readSpin, &wholeLogin, "explosions"};

}  // namespace GameService018
