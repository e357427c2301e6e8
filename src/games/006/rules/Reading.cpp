/*
 * Works out what a result packet pays by running its board through LineCheck, and tests whether a
 * login packet is acceptable. Both ask for the exact length and known symbols, where the packet
 * readers alone accept extra bytes and any byte value.
 */
#include "games/006/rules/Reading.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "games/006/rules/LineCheck.h"
#include "games/006/rules/Messages.h"

namespace GameService006 {

namespace {

bool known(const Board& board) {
    return std::all_of(board.begin(), board.end(), [](int s) { return s >= 0 && s < GameRule::ICON_TYPE; });
}

std::optional<base::SpinReading> readSpin(std::span<const uint8_t> result, int64_t bet) {
    const auto board = readResultBoard(result);
    if (!board || result.size() != size_t(kResultLength) || !known(*board)) return std::nullopt;
    LineCheck check;
    check.CheckData(*board, int32_t(bet));
    // LineCheck puts the scatter record first with line -1, so looking at the front record is
    // enough.
    const bool scatters = !check.records().empty() && check.records().front().iLine < 0;
    base::SpinReading reading{check.totalScore(), check.bonus(), 0, scatters};
    reading.scatters = scatters;
    return reading;
}

bool wholeLogin(std::span<const uint8_t> login) {
    const auto board = readLoginBoard(login);
    if (!board || login.size() != size_t(kLoginLength) || !known(*board)) return false;
    LineCheck check;
    check.CheckData(*board, GameRule::MIN_BET);
    // A login board must show no win, scatter pay or bonus line. Records do not depend on the bet,
    // so the minimum serves.
    return check.records().empty();
}

}  // namespace

const base::ResultReading kReading{&readSpin, &wholeLogin, "a scatter pay"};

}  // namespace GameService006
