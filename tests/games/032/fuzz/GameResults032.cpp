// Game 032's login board and spin results [121, status, wallet, win, board (8 bytes, row by row)] as its machine
// reads them: the head, the data's parse and server check (the login board standing in for a result that fails),
// and the evaluation at each bet with what its presentation draws and flashes.
#include <array>

#include "FuzzTarget.h"
#include "GameResults.h"
#include "games/032/GameData.h"
#include "games/032/rules/Messages.h"
#include "games/032/rules/Rules.h"

namespace {

using namespace GameService032;

constexpr std::array<int64_t, 3> kBets{9, 18'000, fuzz::kLargestBet};

bool isCell(int cell) {
    return cell >= 0 && cell < kCells;
}

}  // namespace

MARLOWEN_FUZZ_TARGET(game_results_032) {
    const base::ByteArray packet(data);
    fuzz::readHead(packet, kResultLength);
    GameData game;
    game.SetSpareData(ResultData{decodeLogin(data)});
    const bool parsed = game.ParseData(packet, [] {});
    for (const int64_t bet : kBets) {
        const auto wins = LineCheck::evaluate(int32_t(bet), game.m_ResultData.m_iAryiIconData);
        if (!wins) continue;
        // Every record lists cells, so that the presentation's count of ended cell effects reaches its count.
        for (const SingleWinData& record : wins->m_WinData.m_listSingleWinData) {
            fuzz::require(!record.m_listAryiWinUnit.empty(), "a winning record flashes its cells");
            for (const int cell : record.m_listAryiWinUnit) fuzz::require(isCell(cell), "wins lie on the board");
        }
        for (const int line : wins->m_WinData.m_list_iLine)
            fuzz::require(line >= 0 && line < 2 * kLines, "lines are drawn from either end of the nine");
    }
    if (!parsed) return;
    game.m_iBetMoney = int32_t(kBets.front());
    game.CheckData(LineCheck::evaluate(game.m_iBetMoney, game.m_ResultData.m_iAryiIconData));
    for (const int symbol : game.m_ResultData.m_iAryiIconData)
        fuzz::require((symbol >= 0 && symbol <= kMaxSymbol) || !game.m_bDataCorrect,
                      "a board with a symbol out of range gives way to the login board");
    if (game.m_bDataCorrect)
        fuzz::require(decodeBoard(encodeBoard(game.m_ResultData.m_iAryiIconData)) == game.m_ResultData.m_iAryiIconData,
                      "a board read comes back from its bytes");
}
