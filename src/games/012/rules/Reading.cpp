/*
 * Decodes result and login bytes and judges whether they are whole by playing them through
 * LineCheck. A result passes a length check, is split into rounds, has its free-game records
 * counted against the scatters and is then evaluated; a failure at any of these checks gives no
 * reading. The evaluation appends the respin boards to the chains in place, so the check of their
 * cells has to follow it.
 */
#include "games/012/rules/Reading.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "base/protocol/GameMessages.h"
#include "games/012/rules/Messages.h"
#include "games/012/rules/Rules.h"

namespace GameService012 {

namespace {

/// Every cell holds a symbol: none out of range, none left empty for want of respin symbols.
bool wholeBoards(const std::vector<Board>& chain) {
    return std::all_of(chain.begin(), chain.end(), [](const Board& board) {
        return std::all_of(board.begin(), board.end(), [](int s) { return s >= 0 && s <= kMaxSymbol; });
    });
}

std::optional<base::SpinReading> readSpin(std::span<const uint8_t> result, int64_t bet) {
    if (result.size() < size_t(kResultLength)) return std::nullopt;
    ResultData rounds = readRounds(result, base::protocol::kBoardOffset);
    if (int(rounds.m_listAryiFreeIconData.size()) != expectedFreeGames(rounds)) return std::nullopt;
    const auto wins = LineCheck::evaluate(int32_t(bet), rounds);
    // Missing respin symbols show only now, as kEmpty cells in the boards the evaluation appended;
    // before it each chain held just its first board.
    if (!wholeBoards(rounds.m_iListAryIconData)) return std::nullopt;
    for (const auto& chain : rounds.m_listAryiFreeIconData)
        if (!wholeBoards(chain)) return std::nullopt;
    const bool respun = rounds.m_iListAryIconData.size() > 1;
    // No wins here means that the base board won nothing, which is a valid result paying 0.
    base::SpinReading reading{wins ? wins->AllWinScore : 0, false, int(rounds.m_listAryiFreeIconData.size()), respun};
    reading.respins = respun;
    return reading;
}

bool wholeLogin(std::span<const uint8_t> login) {
    if (login.size() != size_t(1 + kLoginBytes)) return false;
    const Board board = decodeLogin(login);
    // The cells are decoded from nibbles, so they cannot be negative and the upper bound is
    // enough.
    return std::all_of(board.begin(), board.end(), [](int s) { return s <= kMaxSymbol; }) &&
           LineCheck::scattersOn(board) < kFreeGamesLeast;
}

}  // namespace

const base::ResultReading kReading{&readSpin, &wholeLogin, "a respin chain"};

}  // namespace GameService012
