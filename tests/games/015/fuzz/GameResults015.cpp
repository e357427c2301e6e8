// Game 015's login board and spin results [121, status, wallet, win, n, n values] as its machine reads them, each
// cascade played out at every bet.
#include <array>

#include "FuzzTarget.h"
#include "GameResults.h"
#include "games/015/rules/Cluster.h"
#include "games/015/rules/Messages.h"

namespace {

using namespace GameService015;

// Each entry is narrowed to int32_t where it is set as the reward's bet, so a new one must fit in
// 32 bits.
constexpr std::array<int64_t, 3> kBets{100, 1'000'000, fuzz::kLargestBet};

}  // namespace

MARLOWEN_FUZZ_TARGET(game_results_015) {
    const base::ByteArray packet(data);
    // The head and the login board are read from every input, before the filter below. Their
    // results are dropped, so only a spin that reads goes on to the checker.
    fuzz::readHead(packet, kResultLength);
    (void)readLoginBoard(data);
    const auto read = readResult(data);
    if (!read || !valuesInRange(*read)) return;
    CGameService015Data board;
    board.setSushiData(std::vector<int32_t>(read->board.begin(), read->board.end()));
    board.setSushiFiller(read->fillers);
    const auto result = CGameService015Checker().checkSlotData(board);
    const auto& spin = result.spin;
    fuzz::require(spin.m_iAryListSushiData.size() <= size_t(MAX_ELIMINATIONS + 1), "the cascade ends");
    fuzz::require(spin.m_iAryListSushiData.size() == spin.m_fListWinOdds.size(), "one score a step");
    // Three boards need two falls: 2 + 1 == 3. A cascade that was cut short is let off this count.
    fuzz::require(spin.m_iAryListFallHeight.size() + (result.cutShort ? 0 : 1) == spin.m_iAryListSushiData.size() ||
                      result.cutShort,
                  "a fall for every board after the first");
    for (const auto& cells : spin.m_iAryListRewardUnits)
        for (const int cell : cells) fuzz::require(cell >= 0 && cell < TOTAL_SLOT_NUM, "removed cells are cells");
    for (const int64_t bet : kBets) {
        // A fresh copy for each bet, so nothing set or worked out at one bet reaches the next.
        CGameService015RewardData reward = result.reward;
        reward.m_iBet = int32_t(bet);
        fuzz::require(reward.getTotalWinMoney(false) >= 0, "a spin's win is never negative");
    }
}
