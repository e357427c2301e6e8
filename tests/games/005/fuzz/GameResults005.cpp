// Game 005's login board and spin results [121, status, wallet, win, 19 cells in 10 bytes] as its machine reads
// them: the head, the cells, the board when every cell is a symbol, and the ways, scatter and bonus evaluation at
// each bet into one pool of records, reused as the machine reuses it.
#include <array>
#include <vector>

#include "FuzzTarget.h"
#include "GameResults.h"
#include "games/005/rules/LinesData.h"
#include "games/005/rules/Messages.h"

namespace {

using namespace GameService005;

constexpr std::array<int64_t, 3> kBets{10, 5'000, fuzz::kLargestBet};

void evaluate(const Board& board, std::vector<LinesData>& pool) {
    for (const int64_t bet : kBets) {
        const int count = calculateScore(board, bet, pool);
        fuzz::require(count >= 0 && count <= static_cast<int>(pool.size()), "the records filled are in the pool");
        fuzz::require(totalWin(pool, count) >= 0, "a win is never negative");
        bool bonus = false;
        for (int i = 0; i < count; ++i) bonus = bonus || pool[size_t(i)].isBonus;
        fuzz::require(bonus == hasBonusPattern(board), "the bonus record and the bonus pattern agree");
    }
}

}  // namespace

MARLOWEN_FUZZ_TARGET(game_results_005) {
    const base::ByteArray packet(data);
    fuzz::readHead(packet, kResultLength);
    std::vector<LinesData> pool;
    if (const auto login = readLoginBoard(data)) evaluate(*login, pool);
    const auto result = readResult(data);
    if (!result) return;
    const auto board = validBoard(result->cells);
    if (!board) return;
    const auto again = readResult(writeResult(result->money, result->win, *board));
    fuzz::require(again && again->cells == result->cells, "a result comes back from its bytes");
    evaluate(*board, pool);
}
