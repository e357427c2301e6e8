// Game 010's login board and spin results [121 or 131, status, wallet, win, board (15), free boards (15 each)] as
// its machine reads them: the head, the main board and the free boards cut from the rest (the login board standing
// in for a bad one), and the evaluation of the spin at each bet with what its presentation indexes by.
#include <algorithm>
#include <array>

#include "FuzzTarget.h"
#include "GameResults.h"
#include "games/010/ServerData.h"
#include "games/010/rules/GameData.h"
#include "games/010/rules/Messages.h"
#include "games/010/rules/RoundData.h"

namespace {

using namespace GameService010;

constexpr std::array<int64_t, 3> kBets{100, 50'000, fuzz::kLargestBet};

void check(const FinalResult& result) {
    fuzz::require(result.m_iWinMoney >= 0, "a board's win is never negative");
    fuzz::require(result.m_iExceptLine >= 0 && result.m_iExceptLine < kColumns, "suspense holds reels that exist");
    for (const int line : result.m_listWinLin)
        fuzz::require(line >= 1 && line <= GameData::kLines, "winning lines are shown by their numbers");
}

}  // namespace

MARLOWEN_FUZZ_TARGET(game_results_010) {
    const base::ByteArray packet(data);
    const auto head = fuzz::readHead(packet, kResultLength);
    const auto login = readLoginBoard(data);
    const Board fallback = login ? decodeBoard(*login).value_or(Board{}) : Board{};
    const ServerData result = ServerData::read(head, packet, fallback);
    if (!result.m_bBadPacket) {
        const auto bytes =
            writeResult(data[0], result.m_iMoney, result.m_iWinMoney, result.m_arrServerData, result.m_FreeGameData);
        fuzz::require(std::equal(bytes.begin(), bytes.end(), data.begin(), data.end()), "a result comes back whole");
    }
    for (const int64_t bet : kBets) {
        const RoundData round(result.m_arrServerData, result.m_FreeGameData, bet);
        check(round.mainResult());
        for (const FinalResult& free : round.m_listFreeGameResult()) check(free);
        fuzz::require(round.m_listFreeGameResult().size() <= result.m_FreeGameData.size(), "free boards came");
    }
}
