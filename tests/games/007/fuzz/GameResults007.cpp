// Game 007's login board and spin results [121, status, wallet, win, a byte not read, blocks of 19] as its machine
// reads them: the value list in blocks, the first board, and the whole spin played through its cascades and free
// rounds at each bet.
#include <array>

#include "FuzzTarget.h"
#include "GameResults.h"
#include "games/007/rules/Cascade.h"
#include "games/007/rules/Messages.h"

namespace {

using namespace GameService007;

constexpr std::array<int64_t, 3> kBets{20, 5'000, fuzz::kLargestBet};

}  // namespace

MARLOWEN_FUZZ_TARGET(game_results_007) {
    const base::ByteArray packet(data);
    fuzz::readHead(packet, kResultLength);
    (void)readLoginBoard(data);
    if (data.size() < size_t(kResultLength)) return;
    GameData blocks;
    const auto first = blocks.ParseGameData(valueList(data));
    fuzz::require(first.has_value(), "a result of full length holds its first board");
    fuzz::require(blocks.m_iDataCount == int(blocks.m_iExtraResult.size()), "the count is that of the blocks kept");
    for (const auto& block : blocks.m_iExtraResult)
        for (const int v : block) fuzz::require(v >= 0 && v <= 9, "values read modulo 10");
    for (const int64_t bet : kBets) {
        const SpinPlay play = playSpin(*first, blocks.m_iExtraResult, bet);
        fuzz::require(play.win >= 0, "a spin's win is never negative");
        fuzz::require(play.blocksUsed <= blocks.m_iDataCount, "no block is taken twice or made up");
        fuzz::require(play.evaluations <= play.blocksUsed + 1, "every evaluation past the first takes a block");
    }
}
