// Game 029's login board, spin results [121, status, wallet, win, 14 cells of 4 bits, cell 14] and refusals as its
// machine reads them, each board evaluated at its table's smallest and largest bets split every way.
#include <array>

#include "FuzzTarget.h"
#include "GameResults.h"
#include "games/029/rules/CGameService029Checker.h"
#include "games/029/rules/Messages.h"

namespace {

using namespace GameService029;

constexpr std::array<Bets, 4> kBets{Bets{1000, 1000}, Bets{0, 2000}, Bets{100000, 0}, Bets{8'388'000, 8'388'000}};

}  // namespace

MARLOWEN_FUZZ_TARGET(game_results_029) {
    const base::ByteArray packet(data);
    fuzz::readHead(packet, kResultLength);
    (void)refusalNumber(data);
    (void)readRequest(data);
    fuzz::require(readLoginBoard(data).size() == size_t(kCells), "a login board has every cell");
    const auto read = readResult(data);
    if (!read || !boardInRange(read->board)) return;
    for (const Bets bets : kBets) {
        const Bets evaluated = unpackBets(packBets(bets));
        fuzz::require(evaluated.left % UNIT_BET == 0 && evaluated.right % UNIT_BET == 0, "bets in whole thousands");
        auto [spin, reward] = CGameService029Checker::evaluate(read->board, evaluated.left, evaluated.right);
        fuzz::require(reward.m_iTotalReward >= 0, "a spin's win is never negative");
        fuzz::require(reward.m_ListRewardLine.size() <= size_t(2 * kLines), "each side of a line pays once");
        for (const int32_t cell : reward.m_iListRewardUnit) fuzz::require(cell >= 0 && cell < kCells, "won cells");
        (void)spin.getForecastFXData(kColumns, kRows);
        fuzz::require(
            !spin.m_bMiddleExtend || !spin.m_iListForecastWildLink.empty() || spin.m_iListForecastBonus.size() > 1,
            "the middle reel is held back only by a forecast");
    }
}
