// Game 018's login board and spin results [121, status, wallet, win, 2 bytes, n, values...] as its machine reads
// them: the head, the packed values with an odd count's last a whole byte, and every round of the spin at each bet,
// whatever the bytes hold.
#include <algorithm>
#include <array>

#include "FuzzTarget.h"
#include "GameResults.h"
#include "games/018/rules/LineCheck.h"
#include "games/018/rules/Messages.h"

namespace {

using namespace GameService018;

constexpr std::array<int64_t, 3> kBets{100, 50'000, fuzz::kLargestBet};

}  // namespace

MARLOWEN_FUZZ_TARGET(game_results_018) {
    const base::ByteArray packet(data);
    fuzz::readHead(packet, kResultLength);
    (void)readLoginBoard(data);
    const auto values = readResultValues(data);
    if (!values || !valuesInRange(*values)) return;
    for (const int64_t bet : kBets) {
        const SpinPlay play = playSpin(values->board, values->supply, bet);
        fuzz::require(play.win >= 0, "a spin's win is never negative");
        fuzz::require(play.supplyUsed <= int(values->supply.size()), "no supply value is taken that was not sent");
        fuzz::require(play.bonusRounds <= play.rounds, "only a paying round asks for a bonus game");
        fuzz::require(std::all_of(play.last.begin(), play.last.end(), isValue), "every cell holds a symbol");
    }
}
