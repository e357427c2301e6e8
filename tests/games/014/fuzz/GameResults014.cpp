// Game 014's login board and spin results [121, status, wallet, win, board (14)] as its machine reads them: the head,
// the 27 cells less one, and the evaluation of every playable board at each bet, whatever the bytes hold.
#include <array>

#include "FuzzTarget.h"
#include "GameResults.h"
#include "games/014/rules/GameData.h"
#include "games/014/rules/Messages.h"

namespace {

using namespace GameService014;

constexpr std::array<int64_t, 3> kBets{50, 5'000, fuzz::kLargestBet};

}  // namespace

MARLOWEN_FUZZ_TARGET(game_results_014) {
    const base::ByteArray packet(data);
    fuzz::readHead(packet, base::protocol::kBoardOffset);
    if (const auto login = readLoginBoard(data); login && playable(*login)) {
        LineCheck check;
        check.CheckData(kBets[0], reelsOf(*login));
    }
    const auto board = readResultBoard(data);
    if (!board || !playable(*board)) return;
    for (const int64_t bet : kBets) {
        LineCheck check;
        check.CheckData(bet, reelsOf(*board));
        fuzz::require(check.wins().size() == check.scores().size(), "every win has its pay");
        fuzz::require(check.total() >= 0, "a spin's win is never negative");
        for (size_t k = 0; k < check.wins().size(); ++k)
            fuzz::require(check.scores()[k] > 0 || check.scores()[k] == LineCheck::kBonusPay, "no win pays nothing");
    }
}
