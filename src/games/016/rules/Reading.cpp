/*
 * Reads a spin packet by checking its head, decoding the boards, playing them out at the bet and
 * reporting the win and bonus games; a packet that fails one of these steps gives no reading.
 */
#include "games/016/rules/Reading.h"

#include <algorithm>
#include <optional>
#include <span>

#include "base/protocol/GameMessages.h"
#include "games/016/rules/Plate.h"

namespace GameService016 {

namespace {

bool coloursInRange(const std::vector<Board>& boards) {
    return std::all_of(boards.begin(), boards.end(), [](const Board& board) {
        return std::all_of(board.begin(), board.end(), [](int c) { return c >= 0 && c <= MAX_PERUNIT_COLOR; });
    });
}

std::optional<base::SpinReading> readSpin(std::span<const uint8_t> packet, int64_t bet) {
    if (!base::protocol::SpinResultHead::parse(packet)) return std::nullopt;
    const auto boards = decodeBoards(packet.subspan(base::protocol::kBoardOffset));
    if (!boards || !coloursInRange(*boards)) return std::nullopt;
    const SpinPlay play = playSpin(*boards, int32_t(bet));
    if (!play.whole) return std::nullopt;
    base::SpinReading reading{play.win, play.bonusGames > 0, 0};
    // The first bonus game is told by the flag alone, so three closed bonus dolls give true and 2,
    // and none gives false and 0.
    reading.laterBonusGames = std::max(play.bonusGames - 1, 0);
    return reading;
}

bool wholeLogin(std::span<const uint8_t> login) {
    return !login.empty() && login[0] == base::protocol::kMsgLogin;
}

}  // namespace

const base::ResultReading kReading{&readSpin, &wholeLogin};

}  // namespace GameService016
