// Game 003's login board and spin results [121, status, wallet, win, board] as its machine reads them: the head,
// the board (the login board standing in for an unreadable one), its wilds and the ways evaluation at each bet.
#include <array>

#include "FuzzTarget.h"
#include "GameResults.h"
#include "games/003/ServerData.h"
#include "games/003/rules/Messages.h"
#include "games/003/rules/RoundData.h"

namespace {

using namespace GameService003;

constexpr std::array<int64_t, 3> kBets{20, 5'000, fuzz::kLargestBet};

bool isCell(int cell) {
    return cell >= 0 && cell < kCells;
}

}  // namespace

MARLOWEN_FUZZ_TARGET(game_results_003) {
    const base::ByteArray packet(data);
    const auto head = fuzz::readHead(packet, kResultLength);
    const auto login = readLoginBoard(data);
    const Board fallback = login ? decodeBoard(*login).value_or(Board{}) : Board{};
    const ServerData result = ServerData::read(head, packet, fallback);
    if (result.m_bBoardRead)
        fuzz::require(decodeBoard(encodeBoard(result.m_arrFinalDisk)) == result.m_arrFinalDisk,
                      "a board read comes back from its bytes");
    for (const int cell : result.m_ListAllWildPos) fuzz::require(isCell(cell), "wild cells lie on the board");
    for (const int64_t bet : kBets) {
        const RoundData round(result.m_arrFinalDisk, bet);
        fuzz::require(round.totalWin() >= 0 && round.checkDisk(result.m_arrFinalDisk), "the board is evaluated");
        for (const m_sLineInfo& line : round.listReturnAllLine())
            for (const int cell : line.m_linePos) fuzz::require(isCell(cell), "combinations lie on the board");
        for (const int cell : round.m_listBonusPos()) fuzz::require(isCell(cell), "bonus cells lie on the board");
    }
}
