// Game 012's login board and spin results [121, status, wallet, win, rounds] as its machine reads them: the base
// round (its nibble count, board and respin symbols, low nibble first), the free-game marker and records, the check
// that the records number what the scatters give, and the evaluation of every chain at each bet.
#include <array>

#include "FuzzTarget.h"
#include "GameResults.h"
#include "base/protocol/GameMessages.h"
#include "games/012/rules/Messages.h"
#include "games/012/rules/Rules.h"

namespace {

using namespace GameService012;

constexpr std::array<int64_t, 3> kBets{15, 7'500, fuzz::kLargestBet};

/// A chain grows its count of winning entries with every respin board, and a board holds at most 15 lines' runs
/// and its scatters: no chain has more boards than that count plus one.
constexpr size_t kLongestChain = kLines * kColumns + kCells + 1;

void check(const WinData& round, size_t boards) {
    fuzz::require(round.WinScore >= 0, "a round's win is never negative");
    fuzz::require(round.m_listSingleWinData.size() <= boards, "one list of winning cells a board at most");
    for (const SingleWinData& cells : round.m_listSingleWinData)
        for (const int cell : cells.m_listAryiWinUnit)
            fuzz::require(cell >= 0 && cell < kCells, "winning cells are cells of the board");
    for (const int line : round.m_list_iLine) fuzz::require(line >= 0 && line < kLines, "paying lines exist");
}

}  // namespace

MARLOWEN_FUZZ_TARGET(game_results_012) {
    const base::ByteArray packet(data);
    fuzz::readHead(packet, kResultLength);
    (void)decodeLogin(data);
    if (data.size() < size_t(kResultLength)) return;
    const ResultData read = readRounds(data, base::protocol::kBoardOffset);
    fuzz::require(read.m_listAryiFreeIconData.size() == read.m_listiFreeReIconData.size(),
                  "each free game has its respin symbols");
    const int expected = expectedFreeGames(read);
    fuzz::require(expected == 0 || (expected >= kFreeGamesLeast && expected <= kFreeGamesMost),
                  "five to eight free games, or none");
    for (const int64_t bet : kBets) {
        ResultData result = read;
        const auto all = LineCheck::evaluate(int32_t(bet), result);
        if (!all) continue;
        fuzz::require(all->AllWinScore >= 0, "a spin's win is never negative");
        fuzz::require(result.m_iListAryIconData.size() <= kLongestChain, "the base chain ends");
        check(all->m_WinData, result.m_iListAryIconData.size());
        fuzz::require(all->m_AryFreeWinData.size() <= size_t(kFreeGamesMost), "eight free games at most");
        for (size_t game = 0; game < all->m_AryFreeWinData.size(); ++game) {
            fuzz::require(result.m_listAryiFreeIconData[game].size() <= kLongestChain, "a free game's chain ends");
            check(all->m_AryFreeWinData[game], result.m_listAryiFreeIconData[game].size());
        }
    }
}
