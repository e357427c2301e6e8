/*
 * Recomputes a spin's line win from its board and accepts the result only when both wins agree,
 * and checks a login board by the same cell rules; kReading offers both checks to callers.
 */
#include "games/029/rules/Reading.h"

#include <algorithm>

#include "games/029/rules/CGameService029Checker.h"
#include "games/029/rules/Messages.h"

namespace GameService029 {

namespace {

bool wildsOnMiddleReels(const std::vector<int32_t>& board) {
    for (int cell = 0; cell < kCells; ++cell) {
        const int reel = cell % kColumns;
        if (isWild(board[size_t(cell)]) && (reel == 0 || reel == kColumns - 1)) return false;
    }
    return true;
}

std::optional<base::SpinReading> readSpin(std::span<const uint8_t> packet, int64_t bet) {
    const auto read = readResult(packet);
    // The parser leaves cell values as they came, and the last cell is a whole byte that can hold
    // up to 255, so the range is checked before the board is evaluated.
    if (!read || packet.size() != size_t(kResultLength) || !boardInRange(read->board) ||
        !wildsOnMiddleReels(read->board))
        return std::nullopt;
    // A total of 5000 is played as 3000 left and 2000 right.
    const Bets bets = halvesOf(bet);
    const auto [spin, reward] = CGameService029Checker::evaluate(read->board, bets.left, bets.right);
    if (uint32_t(reward.m_iTotalReward) != read->win) return std::nullopt;
    return base::SpinReading{reward.m_iTotalReward, spin.bEnterBonus(), 0};
}

bool wholeLogin(std::span<const uint8_t> login) {
    if (login.size() != size_t(kLoginLength) || login[0] != base::protocol::kMsgLogin) return false;
    const auto board = readLoginBoard(login);
    return boardInRange(board) && wildsOnMiddleReels(board) && std::count(board.begin(), board.end(), BONUS) < 3;
}

}  // namespace

const base::ResultReading kReading{&readSpin, &wholeLogin};

}  // namespace GameService029
