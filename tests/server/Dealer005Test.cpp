// Game 005's dealer: what it deals reads back by the client's rules, pays what they count, keeps the wild off the
// outer reels, deals a bonus game with every bonus pattern, and returns 90 to 98 % of the bets.
// MARLOWEN_DEALER_SPINS sets the count of the return's run (default 100,000; a million for the full measure).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "bonus/common/rules/BonusPacket.h"
#include "games/005/rules/LinesData.h"
#include "games/005/rules/Messages.h"
#include "server/games/Dealer005.h"
#include "server/games/bonus/BonusDeals.h"

namespace {

using namespace GameService005;
using server::games::Dealer005;

int spinsWanted() {
    const char* text = std::getenv("MARLOWEN_DEALER_SPINS");
    const int wanted = text ? std::atoi(text) : 0;
    // Anything that doesn't read as a positive number falls back to the default count.
    return wanted > 0 ? wanted : 100'000;
}

// Reads a deal in two steps, first the message and then its cells as a valid board. If either step
// fails, the test is marked as failed and the default board is returned, so the caller still has a
// whole board to work on.
Board decoded(const server::games::Deal& deal) {
    std::vector<uint8_t> packet{kMsgSpin, kStatusResult, 0, 0, 0, 0, 0, 0, 0, 0};
    packet.insert(packet.end(), deal.board.begin(), deal.board.end());
    const auto result = readResult(packet);
    EXPECT_TRUE(result);
    const auto board = result ? validBoard(result->cells) : std::nullopt;
    EXPECT_TRUE(board);
    return board.value_or(kDefaultBoard);
}

}  // namespace

TEST(Dealer005, ReturnsNinetyToNinetyEightPercentWithItsBonusGames) {
    const auto standard = server::games::standardBonusDeals();
    Dealer005 dealer(standard);
    std::mt19937_64 random(5);
    const int spins = spinsWanted();
    constexpr int64_t kBet = 100;
    int64_t bets = 0, wins = 0, bonusWins = 0;
    int bonuses = 0, bigWins = 0;
    std::set<int> types;
    // Declared outside the loop and handed to calculateScore again for each spin. The count it
    // returns goes to totalWin together with the pool.
    std::vector<LinesData> pool;
    for (int i = 0; i < spins; ++i) {
        const auto deal = dealer.spin(kBet, random);
        const Board board = decoded(deal);
        // Looks at the first and the last reel only. The number of rows is looked up per reel, and
        // cellIndex turns reel and row into the place in the flat board.
        for (const int reel : {0, kReels - 1})
            for (int row = 0; row < kRows[size_t(reel)]; ++row)
                ASSERT_NE(board[size_t(cellIndex(reel, row))], kWild) << "no wild on the outer reels";
        const int count = calculateScore(board, kBet, pool);
        // The line win must match to the unit; the bonus game's pay isn't part of it and is
        // checked against the packet further down.
        ASSERT_EQ(int64_t(deal.win), totalWin(pool, count));
        // The pattern and the packet must come together: either one without the other fails.
        ASSERT_EQ(hasBonusPattern(board), !deal.bonusPacket.empty());
        bets += kBet;
        wins += deal.win + deal.bonus;
        // From 3,000 at this bet, line win and bonus taken together.
        bigWins += deal.win + deal.bonus >= 30 * kBet ? 1 : 0;
        // The bet and the wins are already counted at this point; what follows concerns bonus
        // spins only.
        if (deal.bonusPacket.empty()) continue;
        const Bonus::BonusPacket packet(deal.bonusPacket);
        ASSERT_EQ(uint32_t(packet.serverWin()), deal.bonus);
        ASSERT_EQ(packet.bet(), kBet);
        types.insert(packet.type());
        bonusWins += deal.bonus;
        ++bonuses;
    }
    // At the default 100,000 spins the bets come to 10,000,000, so wins from 9,000,000 to
    // 9,800,000 pass.
    const double rtp = double(wins) / double(bets);
    RecordProperty("rtp", std::to_string(rtp));
    std::printf("return %.4f over %d spins, bonus share %.4f, one bonus in %d spins, one big win in %d\n", rtp, spins,
                double(bonusWins) / double(bets), spins / std::max(bonuses, 1), spins / std::max(bigWins, 1));
    EXPECT_GE(rtp, 0.90);
    EXPECT_LE(rtp, 0.98);
    // At 100,000 spins this means more than 250 bonus games, and the next line more than 20 big
    // wins.
    EXPECT_GT(bonuses, spins / 400) << "bonus games come now and then";
    EXPECT_GT(bigWins, spins / 5'000) << "and big wins";
    const auto dealt = standard.types();
    // A type that never came fails this as much as one that isn't on offer, so a very short run
    // can fail for lack of spins.
    EXPECT_EQ(types, std::set<int>(dealt.begin(), dealt.end()));
}

TEST(Dealer005, WithoutBonusGamesNoBoardShowsThePatternAndTheLoginNeverDoes) {
    Dealer005 dealer;
    std::mt19937_64 random(11);
    for (int i = 0; i < 20'000; ++i) {
        const auto deal = dealer.spin(10, random);
        EXPECT_FALSE(hasBonusPattern(decoded(deal)));
        EXPECT_TRUE(deal.bonusPacket.empty());
        EXPECT_EQ(deal.bonus, 0u);
        // The login board is drawn between spins from the same dealer and random sequence, so
        // 20,000 different states of the generator are tried, not just a fresh one.
        const auto login = readLoginBoard(dealer.login(random));
        ASSERT_TRUE(login);
        EXPECT_FALSE(hasBonusPattern(*login));
    }
    EXPECT_EQ(dealer.betStep(), 10);
}

TEST(Dealer005, TheForcedTypeComesWithEverySpin) {
    std::mt19937_64 random(9);
    for (const int type : {1, 5, 9}) {
        // Each type gets its own dealer, so the forced type before it has no effect.
        Dealer005 dealer(server::games::standardBonusDeals());
        dealer.forceBonus(type);
        for (int i = 0; i < 20; ++i) {
            const auto deal = dealer.spin(50, random);
            EXPECT_TRUE(hasBonusPattern(decoded(deal)));
            const Bonus::BonusPacket packet(deal.bonusPacket);
            EXPECT_EQ(packet.type(), type);
            EXPECT_EQ(packet.bet(), 50);
            // For type 9 the pattern, the packet's type and its bet are still required; only the
            // win is 0.
            if (type == 9) EXPECT_EQ(deal.bonus, 0u) << "no game of that type: the head alone";
        }
    }
}

TEST(Dealer005, TheBigWinSettingDealsABigWinEverySpinWhatTheRulesPay) {
    Dealer005 dealer(server::games::standardBonusDeals());
    dealer.forceBigWins(true);
    std::mt19937_64 random(12);
    // Each starts at the far end of its range, so the first spin's win replaces both.
    uint32_t least = UINT32_MAX, most = 0;
    for (int i = 0; i < 200; ++i) {
        const auto deal = dealer.spin(50, random);
        std::vector<LinesData> records;
        const Board board = decoded(deal);
        // The forced win must still be what the rules count on the board, not just a large number
        // sent along with it.
        ASSERT_EQ(deal.win, uint32_t(totalWin(records, calculateScore(board, 50, records))));
        least = std::min(least, deal.win);
        most = std::max(most, deal.win);
    }
    // The smallest of the 200 wins must reach 1,500, which covers every spin. The largest must
    // reach 5,000, so one spin of the top tier is enough.
    EXPECT_GE(least, 30u * 50) << "every spin a big win";
    EXPECT_GE(most, 100u * 50) << "the top tier comes too";
}
