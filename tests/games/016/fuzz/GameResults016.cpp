// Game 016's spin results [121, status, wallet, win, boards of 13 bytes in base 6] as its rules read them: the 255
// bytes dropped, every plate judged on its 26 lines and the spin played out with its dolls' nesting levels.
#include <array>

#include "FuzzTarget.h"
#include "GameResults.h"
#include "games/016/rules/Plate.h"

namespace {

using namespace GameService016;

constexpr std::array<int64_t, 3> kBets{10, 130'000, fuzz::kLargestBet};

}  // namespace

MARLOWEN_FUZZ_TARGET(game_results_016) {
    const base::ByteArray packet(data);
    fuzz::readHead(packet, base::protocol::kBoardOffset);
    if (data.size() < size_t(base::protocol::kBoardOffset)) return;
    const auto boards = decodeBoards(std::span(data).subspan(base::protocol::kBoardOffset));
    if (!boards) return;
    for (const Board& board : *boards)
        for (const int colour : board) fuzz::require(colour >= 0 && colour <= 7, "a base-6 digit of a byte");
    for (const int64_t bet : kBets) {
        const SpinPlay play = playSpin(*boards, int32_t(bet));
        fuzz::require(play.steps <= int(boards->size()), "a step a plate at most");
        fuzz::require(play.bonusGames <= play.steps * MAX_UNIT, "a bonus game a closing doll");
    }
}
