/*
 * Checks packets by playing them out: a spin is read, replayed by the cluster checker and accepted
 * only if its cascade comes out whole. The two readers are reached through kReading.
 */
#include "games/015/rules/Reading.h"

#include <algorithm>
#include <optional>
#include <span>

#include "games/015/rules/Cluster.h"
#include "games/015/rules/Messages.h"

namespace GameService015 {

namespace {

std::optional<base::SpinReading> readSpin(std::span<const uint8_t> packet, int64_t bet) {
    const auto read = readResult(packet);
    if (!read || !valuesInRange(*read)) return std::nullopt;
    const int count = TOTAL_SLOT_NUM + int(read->fillers.size());
    // Refuses trailing bytes, which readResult lets through.
    if (packet.size() != size_t(kValuesAt + (count + 1) / 2)) return std::nullopt;
    CGameService015Data board;
    board.setSushiData(std::vector<int32_t>(read->board.begin(), read->board.end()));
    board.setSushiFiller(read->fillers);
    const auto result = CGameService015Checker().checkSlotData(board);
    // The server's cascade ends on a board without a win, before the removal limit, and uses every drop-in.
    if (result.cutShort || !board.filler().empty()) return std::nullopt;
    // The win is worked out from the replayed odds and this bet, not taken from the packet's win
    // field, and leaves the bonus out.
    CGameService015RewardData reward = result.reward;
    reward.m_iBet = int32_t(bet);
    return base::SpinReading{reward.getTotalWinMoney(false), result.spin.entersBonus(), 0};
}

bool wholeLogin(std::span<const uint8_t> login) {
    // The length is tested first, so login[0] exists when it is read.
    if (login.size() != size_t(kLoginLength) || login[0] != base::protocol::kMsgLogin) return false;
    const Board board = readLoginBoard(login);
    return boardInRange(board) && std::count(board.begin(), board.end(), BONUS_ICON) < MIN_ENTER_BONUS_NUM;
}

}  // namespace

// The header's extern declaration gives this constant external linkage; a namespace-scope const is
// otherwise local to its source file.
const base::ResultReading kReading{&readSpin, &wholeLogin};

}  // namespace GameService015
