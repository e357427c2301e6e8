// The bonus packets the practice server deals: each type's data agrees with the rules the client plays it by (so
// no game reports a difference), game 003 deals them from its bonus boards within its return, and the practice
// setting forces a type on every spin.
#include <gtest/gtest.h>

#include <set>

#include "bonus/01/rules/DiceRules.h"
#include "bonus/02/rules/ColorRules.h"
#include "bonus/03/rules/CardRules.h"
#include "bonus/common/rules/BonusPacket.h"
#include "games/003/rules/Board.h"
#include "games/003/rules/Messages.h"
#include "games/003/rules/RoundData.h"
#include "server/games/Dealer003.h"
#include "server/games/bonus/BonusDeals.h"

namespace {

using server::games::BonusDeals;
using server::games::Dealer003;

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

TEST(Dealer003, BonusBoardsDealABonusAndTheMachineReturnsNinetyToNinetyEightPercent) {
    // The bonus types the practice server deals, whichever they are: each one added must keep the return in range.
    const BonusDeals standard = server::games::standardBonusDeals();
    Dealer003 dealer(standard);
    std::mt19937_64 random(3);
    int64_t bets = 0, wins = 0, bonusWins = 0;
    int bonuses = 0;
    std::set<int> types;
    constexpr int kSpins = 1'000'000;
    constexpr int64_t kBet = 100;
    for (int i = 0; i < kSpins; ++i) {
        const auto deal = dealer.spin(kBet, random);
        const auto board = GameService003::decodeBoard(deal.board);
        ASSERT_TRUE(board);
        const bool bonusBoard = GameService003::bonusCells(*board).size() > size_t(GameService003::kBonusTrigger);
        ASSERT_EQ(bonusBoard, !deal.bonusPacket.empty());
        bets += kBet;
        wins += deal.win + deal.bonus;
        if (!bonusBoard) continue;
        const Bonus::BonusPacket packet(deal.bonusPacket);
        ASSERT_EQ(uint32_t(packet.serverWin()), deal.bonus);
        ASSERT_EQ(packet.bet(), kBet);
        types.insert(packet.type());
        bonusWins += deal.bonus;
        ++bonuses;
    }
    const double rtp = double(wins) / double(bets);
    RecordProperty("rtp", std::to_string(rtp));
    std::printf("return %.4f, bonus share %.4f, one bonus in %d spins\n", rtp, double(bonusWins) / double(bets),
                kSpins / std::max(bonuses, 1));
    EXPECT_GE(rtp, 0.90);
    EXPECT_LE(rtp, 0.98);
    const auto dealt = standard.types();
    EXPECT_EQ(types, std::set<int>(dealt.begin(), dealt.end()));
    EXPECT_GT(bonuses, kSpins / 1'000) << "bonuses come now and then";
}

TEST(Dealer003, TheForcedTypeComesWithEverySpin) {
    std::mt19937_64 random(9);
    for (const int type : {1, 3, 9}) {
        Dealer003 dealer(allDeals());
        dealer.forceBonus(type);
        for (int i = 0; i < 20; ++i) {
            const auto deal = dealer.spin(50, random);
            const auto board = GameService003::decodeBoard(deal.board);
            ASSERT_TRUE(board);
            EXPECT_EQ(GameService003::bonusCells(*board).size(), 3u);
            const Bonus::BonusPacket packet(deal.bonusPacket);
            EXPECT_EQ(packet.type(), type);
            EXPECT_EQ(packet.bet(), 50);
            if (type == 9) {
                EXPECT_EQ(packet.size(), 10u) << "no game of that type: the head alone";
                EXPECT_EQ(deal.bonus, 0u);
            }
        }
    }
}
