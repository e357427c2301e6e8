// Game 010's dealer: its results decode by the game's own rules and its return stays in range.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "games/010/rules/Messages.h"
#include "games/010/rules/RoundData.h"
#include "server/games/Dealer010.h"

using server::games::Dealer010;
using namespace GameService010;

namespace {

/// The spin count of the return measure: 200,000 unless `MARLOWEN_DEALER_SPINS` says otherwise (a million measures
/// it closely; the short count stays in range too).
int spinCount() {
    const char* text = std::getenv("MARLOWEN_DEALER_SPINS");
    const int n = text ? std::atoi(text) : 0;
    // An unset variable, text that isn't a number, zero and negative counts all give the default.
    return n > 0 ? n : 200'000;
}

}  // namespace

// Each deal's bytes are the main board followed by one board per free game. The test decodes them,
// lets RoundData play the round again at the same bet, and compares its total with the win the
// dealer states.
TEST(Dealer010, ResultsHoldOneBoardPerFreeGameAndTheMachineReturnsNinetyToNinetyEightPercent) {
    Dealer010 dealer;
    std::mt19937_64 random(10);
    const int spins = spinCount();
    constexpr int64_t kBet = 1'000;
    int64_t bets = 0, wins = 0, freeWins = 0;
    int triggers = 0, retriggers = 0, bigWins = 0;
    for (int i = 0; i < spins; ++i) {
        const auto deal = dealer.spin(kBet, random);
        // Boards lie end to end at kCells bytes each, so a remainder would mean a board cut short.
        ASSERT_EQ(deal.board.size() % kCells, 0u);
        std::vector<uint8_t> packet{kMsgSpin, kStatusResult, 0, 0, 0, 0, 0, 0, 0, 0};
        packet.insert(packet.end(), deal.board.begin(), deal.board.end());
        const auto result = readResult(packet);
        ASSERT_TRUE(result);
        const auto main = decodeBoard(result->board);
        ASSERT_TRUE(main);
        // Stays empty when the spin won no free games.
        std::vector<Board> free;
        for (const auto& bytes : result->freeBoards) free.push_back(*decodeBoard(bytes));
        const RoundData round(*main, free, kBet);
        ASSERT_EQ(round.m_iTotalWin(), int64_t(deal.win));
        // Every free game won, retriggers included, has its board, and no more.
        int owed = round.mainResult().m_FreeGameCount;
        // Each board uses up one free game and adds those it wins itself. If the main board wins
        // 10 and one free board wins 5 more, 15 boards bring the count to 10 + 5 - 15 = 0.
        for (const auto& r : round.m_listFreeGameResult()) {
            owed += r.m_FreeGameCount - 1;
            retriggers += r.m_FreeGameCount > 0;
            freeWins += r.m_iWinMoney;
        }
        ASSERT_EQ(owed, 0);
        // The count above can't see free boards that the main board never won: with 0 won, a
        // single free board that wins 1 also ends at 0 + 1 - 1 = 0. This check catches that.
        ASSERT_EQ(free.empty(), round.mainResult().m_FreeGameCount == 0);
        triggers += !free.empty();
        // deal.win already holds the free games' wins, so a round is big from 30,000 in all, and
        // nothing is added to it for the return either.
        bigWins += deal.win >= 30 * kBet;
        bets += kBet;
        wins += deal.win;
    }
    // 200,000 spins at 1,000 stake 200,000,000; the limits allow wins from 180,000,000 to
    // 196,000,000.
    const double rtp = double(wins) / double(bets);
    RecordProperty("rtp", std::to_string(rtp));
    std::printf(
        "return %.4f over %d spins, free games' share %.4f, free games once in %d spins, %d retriggers, "
        "a big win once in %d spins\n",
        rtp, spins, double(freeWins) / double(bets), spins / std::max(triggers, 1), retriggers,
        spins / std::max(bigWins, 1));
    EXPECT_GE(rtp, 0.90);
    EXPECT_LE(rtp, 0.98);
    // More than 200 rounds with free games at the default count. Retriggers don't count towards
    // it.
    EXPECT_GT(triggers, spins / 1'000) << "free games come now and then";
}

TEST(Dealer010, LoginBoardsAreWholeBoardsAndTheGamePlaysForDiamonds) {
    Dealer010 dealer;
    std::mt19937_64 random(1);
    const auto login = dealer.login(random);
    ASSERT_EQ(login.size(), size_t(kLoginLength));
    EXPECT_EQ(login[0], kMsgLogin);
    EXPECT_TRUE(decodeBoard(*readLoginBoard(login)));
    EXPECT_TRUE(dealer.gemMachine());
    EXPECT_EQ(dealer.betStep(), 100);
}

// Both settings are on at once, and each spin has to satisfy both: neither may push the other
// aside.
TEST(Dealer010, PracticeSettingsDealFreeGamesAndTopTierBigWinsTogether) {
    Dealer010 dealer;
    dealer.forceFreeGames(true);
    dealer.forceBigWins(true);
    std::mt19937_64 random(3);
    constexpr int64_t kBet = 1'000;
    for (int i = 0; i < 50; ++i) {
        const auto deal = dealer.spin(kBet, random);
        // The main board is the first kCells bytes. decodeBoard takes the bare cells, so no
        // message head is put in front here.
        const auto main = decodeBoard(std::span<const uint8_t>(deal.board).first(kCells));
        ASSERT_TRUE(main);
        // evaluate works with the bet per line, so the total bet is converted first.
        const FinalResult result = RoundData::evaluate(*main, RoundData::lineBetOf(kBet));
        EXPECT_GT(result.m_FreeGameCount, 0);
        // The main board must reach 100,000 by itself; the free games' wins aren't in this figure.
        EXPECT_GE(result.m_iWinMoney, 100 * kBet) << "spin " << i;
        // Longer than one board, so at least part of the free games' boards came with it.
        EXPECT_GT(deal.board.size(), size_t(kCells));
    }
}
