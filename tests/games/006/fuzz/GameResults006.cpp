// Game 006's login board and spin results [121, status, wallet, win, 15 cells] as its machine reads them: the head,
// the cells (0 to 255 each) and the evaluation at each bet, whatever the cells hold.
#include <array>

#include "FuzzTarget.h"
#include "GameResults.h"
#include "base/protocol/GameMessages.h"
#include "games/006/rules/LineCheck.h"
#include "games/006/rules/Messages.h"

namespace {

using namespace GameService006;

constexpr std::array<int64_t, 3> kBets{9, 4'500, fuzz::kLargestBet};

}  // namespace

MARLOWEN_FUZZ_TARGET(game_results_006) {
    const base::ByteArray packet(data);
    fuzz::readHead(packet, kResultLength);
    (void)readLoginBoard(data);
    const Board board = readCells(data, base::protocol::kBoardOffset);
    for (const int64_t bet : kBets) {
        LineCheck check;
        check.CheckData(board, int32_t(bet));
        const auto& records = check.records();
        fuzz::require(records.size() <= size_t(1 + kLines), "a scatter record and one a line at most");
        fuzz::require(check.totalScore() >= 0, "a spin's win is never negative");
        for (size_t i = 0; i < records.size(); ++i) {
            fuzz::require(records[i].iLine >= (i == 0 ? -1 : 0) && records[i].iLine < kLines,
                          "the scatter record comes first, the lines exist");
            for (const int cell : records[i].iAryUnitData)
                fuzz::require(cell >= 0 && cell < kCells, "winning cells are cells of the board");
        }
    }
}
