// Game 009's login board and spin results [121, status, wallet, win, rounds] as its machine reads them: the rounds of
// 18 bytes (19 nibbles row by row, eight multipliers), the rounds' promise that the presentation needs, and the
// evaluation of every round at each bet.
#include <array>
#include <span>

#include "FuzzTarget.h"
#include "GameResults.h"
#include "base/protocol/GameMessages.h"
#include "games/009/rules/Messages.h"
#include "games/009/rules/Rules.h"

namespace {

using namespace GameService009;

// Every bet here is cast to int32_t before it is evaluated, so a value added must fit 32 bits.
constexpr std::array<int64_t, 3> kBets{20, 5'000, fuzz::kLargestBet};

}  // namespace

// The same bytes are read as a result head, as a login board and, from kBoardOffset on, as rounds,
// so one input reaches all three readers.
MARLOWEN_FUZZ_TARGET(game_results_009) {
    const base::ByteArray packet(data);
    fuzz::readHead(packet, kResultLength);
    const Board login = decodeLogin(data);
    for (const int symbol : login) fuzz::require(symbol >= 0 && symbol < 16, "a login cell is one nibble");
    // subspan needs an offset within the data; a size equal to kBoardOffset passes and hands
    // decodeRounds an empty span.
    if (data.size() < size_t(base::protocol::kBoardOffset)) return;
    const ResultData read = decodeRounds(std::span<const uint8_t>(data).subspan(base::protocol::kBoardOffset));
    fuzz::require(read.DataCount == int(read.m_listAryiIconData.size()) &&
                      read.m_listAryiIconData.size() == read.m_listAryiRateData.size(),
                  "each round has its board and its multipliers");
    for (const int64_t bet : kBets) {
        const auto all = LineCheck::evaluate(int32_t(bet), read);
        // Arbitrary bytes may break the rounds' promise, so the checks on the number of rounds
        // apply only where it holds; the others apply to every evaluated result.
        const bool holds = roundsHold(int32_t(bet), read);
        if (!all) {
            // Another round follows only a win or a bonus: three rounds without either must not
            // hold, while a single losing round may.
            fuzz::require(!holds || read.DataCount == 1, "a result that holds and wins nothing is one round");
            continue;
        }
        fuzz::require(all->AllWinScore >= 0, "a spin's win is never negative");
        fuzz::require(all->m_listWinData.size() <= read.m_listAryiIconData.size(), "one entry a round at most");
        // Three rounds that hold give two entries, the last round having none. Adding 1 on the
        // left avoids an unsigned wrap from subtracting on the right.
        if (holds)
            fuzz::require(all->m_listWinData.size() + 1 == read.m_listAryiIconData.size(),
                          "every round but the last wins or calls the bonus");
        for (const WinData& round : all->m_listWinData) {
            fuzz::require(round.m_bBonus || !round.m_listSingleWinData.empty(), "an entry wins or calls the bonus");
            fuzz::require(round.m_listSingleWinData.size() <= size_t(kHeads), "eight heads at most");
            for (const SingleWinData& head : round.m_listSingleWinData)
                for (const int cell : head.m_listAryiWinUnit)
                    fuzz::require(cell >= 0 && cell < kCells, "winning cells are cells of the board");
            for (const int cell : round.m_listAryiBonusUnit)
                fuzz::require(cell >= 4 && cell <= 14, "bonus cells lie in the middle columns");
        }
    }
}
