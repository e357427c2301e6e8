// Game 017's login board and spin results [121, status, wallet, win, records] as its machine reads them: the
// records of ten bytes (a final board, or a respin's two boards), the boards that keep cells of the board before,
// and the evaluation of every board at each bet, with the free series it finds.
#include <array>

#include "FuzzTarget.h"
#include "GameResults.h"
#include "base/protocol/GameMessages.h"
#include "games/017/rules/Messages.h"
#include "games/017/rules/Reading.h"
#include "games/017/rules/Rules.h"

namespace {

using namespace GameService017;

constexpr std::array<int64_t, 3> kBets{8, 4'000, fuzz::kLargestBet};

}  // namespace

MARLOWEN_FUZZ_TARGET(game_results_017) {
    const base::ByteArray packet(data);
    fuzz::readHead(packet, kResultLength);
    (void)decodeLogin(data);
    (void)kReading.login(data);
    ResultData read;
    if (!readRecords(data, base::protocol::kBoardOffset, read)) return;
    fuzz::require(read.m_listAryiIconData.size() == read.m_listIRespinTag.size(), "one tag a board");
    fuzz::require(read.DataCount >= 1 && read.DataCount <= int(read.m_listAryiIconData.size()),
                  "every record ends on a final board");
    for (const int64_t bet : kBets) {
        (void)kReading.spin(data, bet);
        const auto all = LineCheck::evaluate(int32_t(bet), read);
        fuzz::require(all != nullptr, "a record for every result with a board");
        fuzz::require(all->AllWinScore >= 0, "a spin's win is never negative");
        fuzz::require(all->m_listWinData.size() == read.m_listAryiIconData.size(), "one win a board");
        fuzz::require(!all->m_bFreeSpin || all->m_iFreeGameCount >= kFreeGamesStep, "a free series has games to play");
        for (const WinData& win : all->m_listWinData) {
            fuzz::require(win.m_iWinScore >= 0, "a board's win is never negative");
            for (const int line : win.m_list_iLine) fuzz::require(line >= 0 && line < kLines, "shown lines exist");
            for (const int cell : win.m_listAryiLockUnit) fuzz::require(cell >= 0 && cell < kCells, "held cells exist");
        }
    }
}
