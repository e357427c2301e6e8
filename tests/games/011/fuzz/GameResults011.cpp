// Game 011's login board and spin results [121, status, wallet, win, symbols...] as its machine reads them: the
// head, the stream of symbols up to its end, and every cascade of the spin at each bet, whatever the bytes hold.
#include <algorithm>
#include <array>

#include "FuzzTarget.h"
#include "GameResults.h"
#include "games/011/rules/GameData.h"
#include "games/011/rules/Messages.h"

namespace {

using namespace GameService011;

constexpr std::array<int64_t, 3> kBets{15, 7'500, fuzz::kLargestBet};

}  // namespace

MARLOWEN_FUZZ_TARGET(game_results_011) {
    const base::ByteArray packet(data);
    fuzz::readHead(packet, base::protocol::kBoardOffset);
    (void)readLoginBoard(data);
    const auto symbols = readSymbols(data);
    if (!symbols) return;
    if (!std::all_of(symbols->board.begin(), symbols->board.end(), isSymbol) ||
        !std::all_of(symbols->extras.begin(), symbols->extras.end(), isSymbol))
        return;
    for (const int64_t bet : kBets) {
        const SpinPlay play = playSpin(symbols->board, symbols->extras, bet);
        fuzz::require(play.win >= 0, "a spin's win is never negative");
        fuzz::require(play.extrasUsed <= int(symbols->extras.size()), "no refill is taken that was not sent");
        fuzz::require(play.cascades < play.evaluations, "every step is evaluated again");
    }
}
