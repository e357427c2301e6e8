// Game 033's login board and spin results [121, status, wallet, win, count, boards] as its machine reads them: the
// meter, the boards of four bytes with their rates, the pre-report of board 0, and the evaluation of every board at
// each bet.
#include <array>

#include "FuzzTarget.h"
#include "GameResults.h"
#include "base/protocol/GameMessages.h"
#include "games/033/rules/Messages.h"
#include "games/033/rules/Rules.h"

namespace {

using namespace GameService033;

constexpr std::array<int64_t, 3> kBets{5, 2'500, fuzz::kLargestBet};

}  // namespace

MARLOWEN_FUZZ_TARGET(game_results_033) {
    const base::ByteArray packet(data);
    fuzz::readHead(packet, base::protocol::kBoardOffset);
    (void)decodeLogin(data);
    ResultData read;
    if (!readBoards(data, base::protocol::kBoardOffset, read)) {
        fuzz::require(read.m_iListAryIconData.empty(), "a result that is not whole has no board");
        return;
    }
    fuzz::require(read.m_iListAryIconData.size() == read.m_iListRate.size(), "each board has its rate");
    fuzz::require(read.m_bPreRepot == preReportOf(read.m_iListAryIconData[0]), "the pre-report follows board 0");
    for (const int64_t bet : kBets) {
        const auto all = LineCheck::evaluate(int32_t(bet), read);
        if (!all) continue;
        const auto& list = all->m_WinData.m_listSingleWinData;
        fuzz::require(!list.empty() && list.size() <= read.m_iListAryIconData.size(), "one record a board at most");
        if (read.m_iListAryIconData.size() > 1)
            fuzz::require(list.size() == read.m_iListAryIconData.size(), "every free spin is listed");
        int64_t total = 0;
        for (const SingleWinData& single : list) {
            fuzz::require(single.WinScore >= 0 || bet > 100'000, "a board's win is never negative at a table bet");
            fuzz::require(!single.m_bBigWin || single.m_bWin, "a big win pays");
            total += single.WinScore;
        }
        fuzz::require(int32_t(total) == all->AllWinScore, "the spin's win is the boards' sum");
    }
}
