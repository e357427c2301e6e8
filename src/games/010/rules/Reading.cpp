/*
 * Checks whole packets strictly and works out a spin's win from its boards. Where ServerData puts
 * in a fallback board, one unreadable board or stray byte here refuses the whole packet. The
 * boards are scored by RoundData, and the free games won are then set against the free boards
 * scored.
 */
#include "games/010/rules/Reading.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "games/010/rules/Messages.h"
#include "games/010/rules/RoundData.h"

namespace GameService010 {

namespace {
std::optional<base::SpinReading> readSpin(std::span<const uint8_t> result, int64_t bet) {
    const auto read = readResult(result);
    if (!read || read->trailingBytes) return std::nullopt;
    const auto main = decodeBoard(read->board);
    if (!main) return std::nullopt;
    std::vector<Board> free;
    for (const auto& bytes : read->freeBoards) {
        const auto board = decodeBoard(bytes);
        if (!board) return std::nullopt;
        free.push_back(*board);
    }
    const RoundData round(*main, free, bet);
    // Every free game won, retriggers included, has its board, and no more.
    int owed = round.mainResult().m_FreeGameCount;
    // Each board uses up one game and adds those it wins. A main board that wins 10 needs ten
    // boards; if one of them wins 10 more, the sum reaches 0 only after twenty.
    for (const auto& r : round.m_listFreeGameResult()) owed += r.m_FreeGameCount - 1;
    if (owed != 0) return std::nullopt;
    return base::SpinReading{round.m_iTotalWin(), false, int(free.size())};
}

bool wholeLogin(std::span<const uint8_t> login) {
    const auto bytes = readLoginBoard(login);
    const auto board = bytes ? decodeBoard(*bytes) : std::nullopt;
    // The test of board must come before it is dereferenced. A line bet of 0 will do, since the
    // free-game count depends on the symbols alone.
    return login.size() == size_t(kLoginLength) && board && RoundData::evaluate(*board, 0).m_FreeGameCount == 0;
}

}  // namespace

const base::ResultReading kReading{&readSpin, &wholeLogin};

}  // namespace GameService010
