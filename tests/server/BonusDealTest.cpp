// The bonus packets the practice server deals: each type's data agrees with the rules the client plays it by (so
// no game reports a difference).
#include <gtest/gtest.h>

#include <set>

#include "bonus/01/rules/DiceRules.h"
#include "bonus/02/rules/ColorRules.h"
#include "bonus/03/rules/CardRules.h"
#include "bonus/common/rules/BonusPacket.h"
#include "server/games/bonus/BonusDeals.h"

namespace {

using server::games::BonusDeals;

BonusDeals allDeals() {
    BonusDeals deals;
    server::games::addDiceDeal(deals);
    server::games::addColorBallDeal(deals);
    server::games::addCardHighLowDeal(deals);
    return deals;
}

/// The client's own count of a packet's win, by the rules of its game.
int64_t clientScore(const Bonus::BonusPacket& p) {
    switch (p.type()) {
        case 1:
            return Bonus01::DiceRules::score(p.bet(), p.dataByte(0));
        case 2:
            return Bonus02::ColorRules::finalStake(p.bet(), p.serverWin());
        case 3: {
            const auto right = Bonus03::CardRules::rightCalls(p.dataByte(0));
            return right ? int64_t(p.bet()) * Bonus03::CardRules::iArrOddsRule[size_t(*right)] : -1;
        }
        default:
            return -1;
    }
}

}  // namespace

TEST(BonusDeals, EveryDealtPacketPaysWhatItsGameCounts) {
    const BonusDeals deals = allDeals();
    EXPECT_EQ(deals.types(), (std::vector<int>{1, 2, 3}));
    std::mt19937_64 random(5);
    for (const int32_t bet : {10, 2'000, 500'000}) {
        for (const int type : deals.types()) {
            std::set<int64_t> wins;
            for (int i = 0; i < 200; ++i) {
                const auto deal = deals.deal(type, bet, random);
                ASSERT_TRUE(deal);
                const Bonus::BonusPacket packet(deal->packet);
                ASSERT_EQ(packet.size(), 11u) << "type " << type;
                EXPECT_EQ(packet.byteAt(0), 19);
                EXPECT_EQ(packet.type(), type);
                EXPECT_EQ(packet.bet(), bet);
                EXPECT_EQ(uint32_t(packet.serverWin()), deal->win);
                EXPECT_EQ(clientScore(packet), packet.serverWin()) << "type " << type << " bet " << bet;
                EXPECT_GE(packet.serverWin(), bet);
                wins.insert(packet.serverWin());
            }
            EXPECT_GE(wins.size(), 3u) << "type " << type << " deals a spread of outcomes";
        }
    }
    EXPECT_FALSE(deals.deal(4, 100, random)) << "a type without its game is not dealt";
}

TEST(BonusDeals, DiceOddsFollowTheTurns) {
    // Won turns alternate odd-or-even (2) and a face (6).
    for (const auto& [won, odds, score] : std::vector<std::tuple<int, int, int64_t>>{
             {0, 0, 100}, {1, 2, 300}, {2, 8, 900}, {3, 10, 1'100}, {4, 16, 1'700}}) {
        EXPECT_EQ(Bonus01::DiceRules::oddsOfWonTurns(won), odds);
        EXPECT_EQ(Bonus01::DiceRules::wonTurns(odds), won);
        EXPECT_EQ(Bonus01::DiceRules::score(100, odds), score);
    }
    // Odds between the steps: a face turn is won with only 2 odds left.
    EXPECT_EQ(Bonus01::DiceRules::score(100, 1), 100);
    EXPECT_EQ(Bonus01::DiceRules::score(100, 3), 300);
    EXPECT_EQ(Bonus01::DiceRules::score(100, 4), 900);
}
