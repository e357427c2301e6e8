// Game 032's dealer: its double-up answers the calls of a gamble that the last spin opened, and only those, each
// won when the practice setting says so.
#include <gtest/gtest.h>

#include <random>

#include "games/032/rules/Messages.h"
#include "games/032/rules/Rules.h"
#include "server/games/Dealer032.h"

using namespace server::games;

TEST(Dealer032, TheDoubleUpAnswersOnlyAGambleTheLastSpinOpened) {
    Dealer032 dealer;
    std::mt19937_64 random(5);
    const std::vector<uint8_t> big{23}, small{24}, end{22};
    EXPECT_FALSE(dealer.own(1, end, random)) << "no spin, no gamble";

    // A win of 90 at a bet of 9: rounds until one is lost, then the end gives back what is at stake.
    Deal spin;
    spin.win = 90;
    dealer.dealt(1, 9, spin);
    int64_t amount = 90;
    for (int round = 0; round < 20 && amount; ++round) {
        const auto answer = dealer.own(1, round % 2 ? small : big, random);
        if (amount >= 900) {
            EXPECT_FALSE(answer) << "no round from 100 times the bet";
            break;
        }
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->bytes.size(), 2u);
        amount = answer->bytes[1] ? amount * 2 : 0;
    }
    const auto last = dealer.own(1, end, random);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->bytes, std::vector<uint8_t>{22});
    EXPECT_TRUE(last->walletAfter);
    EXPECT_EQ(last->walletDelta, amount - 90);
    EXPECT_FALSE(dealer.own(1, end, random)) << "a surplus end goes unanswered";

    // No gamble after a win of 100 times the bet, nor after the spin's end.
    spin.win = 900;
    dealer.dealt(1, 9, spin);
    EXPECT_FALSE(dealer.own(1, big, random));
    spin.win = 30;
    dealer.dealt(2, 9, spin);
    dealer.spinOver(2);
    EXPECT_FALSE(dealer.own(2, end, random));
}

TEST(Dealer032, ForcedGambleWinsDoubleEveryCallUpToTheLimit) {
    Dealer032 dealer;
    dealer.practise({{Practice::GambleWins, 1}});
    std::mt19937_64 random(9);
    Deal spin;
    spin.win = 300;  // at a bet of 9: 600 and 1200, then no call from 100 times the bet
    dealer.dealt(1, 9, spin);
    for (int round = 0; round < 2; ++round) {
        const auto answer = dealer.own(1, std::vector<uint8_t>{round % 2 ? uint8_t(24) : uint8_t(23)}, random);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->bytes[1], 1) << "round " << round;
    }
    EXPECT_FALSE(dealer.own(1, std::vector<uint8_t>{23}, random)) << "1200 is past 900";
    const auto last = dealer.own(1, std::vector<uint8_t>{22}, random);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->walletDelta, 1200 - 300);
}

TEST(Dealer032, ForcedFeaturesComeOnEverySpinAndThePaysAreTheRules) {
    Dealer032 dealer;
    std::mt19937_64 random(8);
    dealer.practise({{Practice::BoardPrizes, 1}});
    for (int i = 0; i < 50; ++i) {
        const Deal deal = dealer.spin(900, random);
        const auto board = GameService032::decodeBoard(deal.board);
        const auto wins = GameService032::LineCheck::evaluate(900, board);
        ASSERT_TRUE(wins);
        EXPECT_EQ(wins->m_WinData.m_listSingleWinData.front().m_listAryiWinUnit.size(), 15u) << "a whole board";
        EXPECT_EQ(uint32_t(wins->AllWinScore), deal.win);
    }
}
