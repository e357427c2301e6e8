// The mini-games end on the server's win with the record of their turns, for the packets the practice server deals
// and for cut or nonsense packets. The games play without their views here: the choices are made as the buttons
// would make them.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "bonus/01/DiceGame.h"
#include "bonus/01/DiceGameData.h"
#include "bonus/02/ColorGame.h"
#include "bonus/03/PokerGame.h"
#include "bonus/BonusTypes.h"
#include "bonus/common/rules/BonusPacket.h"
#include "engine/anim/AnimTypes.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "server/games/bonus/BonusDeals.h"

namespace {

class MiniGames : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerUiTypes();
        engine::registerAnimTypes();
        Bonus::registerBonusTypes();
    }

    struct Result {
        bool ended = false;
        int32_t score = 0;
        std::string record;
    };

    /// Plays a dice packet, choosing odd, then face `face`, in turn.
    Result playDice(const std::vector<uint8_t>& packet, int face = 3) {
        Result result;
        auto& game = world.createObject("Dice").addComponent<Bonus01::DiceGame>();
        game.Init([&](int32_t score, std::string record) { result = {true, score, record}; });
        game.InitialGameData(base::ByteArray(packet));
        for (int turn = 0; turn < 40 && !result.ended; ++turn) {
            auto& data = Bonus01::DiceGameData::Instance();
            if (game.gameCount() % 2 == 0)
                data.m_X2Bet = Bonus01::BET_X2::ODD;
            else
                data.m_X6Bet = static_cast<Bonus01::BET_X6>(face);
            game.OnStartGame();
        }
        world.destroy(game.object());
        world.step(false);
        return result;
    }

    /// Plays a colour packet, always picking `pick`.
    Result playColor(const std::vector<uint8_t>& packet, int pick = 2) {
        Result result;
        auto& game = world.createObject("Color").addComponent<Bonus02::ColorGame>();
        game.Init([&](int32_t score, std::string record) { result = {true, score, record}; });
        game.InitialGameData(base::ByteArray(packet));
        for (int turn = 0; turn < 40 && !result.ended; ++turn) {
            game.setHasBet(true);
            game.data().m_eSelectColor = static_cast<Bonus02::EColor>(pick);
            game.onStartBtnClick();
        }
        world.destroy(game.object());
        world.step(false);
        return result;
    }

    /// Plays a card packet, calling `call` each time.
    Result playCards(const std::vector<uint8_t>& packet, Bonus03::EBetType call = Bonus03::EBetType::BIG) {
        Result result;
        auto& game = world.createObject("Cards").addComponent<Bonus03::PokerGame>();
        game.Init([&](int32_t score, std::string record) { result = {true, score, record}; });
        game.InitialGameData(base::ByteArray(packet));
        for (int turn = 0; turn < 40 && !result.ended; ++turn) game.onSelectBet(call);
        world.destroy(game.object());
        world.step(false);
        return result;
    }

    engine::World world;
};

std::vector<uint8_t> packet(uint8_t type, int32_t bet, int32_t win, std::vector<uint8_t> data) {
    return Bonus::BonusPacket::write(type, bet, win, data);
}

}  // namespace

TEST_F(MiniGames, DiceTurnsFollowTheFinalOdds) {
    struct Case {
        int odds;
        int32_t score;
        size_t entries;
    };
    for (const Case& c : std::vector<Case>{{0, 100, 1},
                                           {1, 100, 1},
                                           {2, 300, 2},
                                           {3, 300, 2},
                                           {4, 900, 3},
                                           {8, 900, 3},
                                           {10, 1'100, 4},
                                           {16, 1'700, 5}}) {
        const Result r = playDice(packet(1, 100, c.score, {uint8_t(c.odds)}));
        ASSERT_TRUE(r.ended) << "odds " << c.odds;
        EXPECT_EQ(r.score, c.score) << "odds " << c.odds;
        EXPECT_EQ(size_t(std::count(r.record.begin(), r.record.end(), ':')), c.entries) << r.record;
        EXPECT_NE(r.record.back(), ',') << "the lost turn ends the record";
    }
    // Odd-or-even faces keep their parity when won and lose it when lost; a lost face turn never shows the choice.
    for (int i = 0; i < 30; ++i) {
        const Result r = playDice(packet(1, 10, 90, {8}), 4);
        ASSERT_EQ(r.record.size(), 11u) << r.record;  // "1:F,4:F,1:F"
        EXPECT_EQ((r.record[2] - '0') % 2, 1) << r.record;
        EXPECT_EQ(r.record[6], '4') << r.record;
        EXPECT_EQ((r.record[10] - '0') % 2, 0) << r.record;
    }
}

TEST_F(MiniGames, ColourHitsWhileTheStakeIsBelowTheFinalMoney) {
    struct Case {
        int32_t bet, finalMoney, score;
        const char* record;
    };
    for (const Case& c : std::vector<Case>{
             {100, 1'600, 1'600, "2:2,2:2,2:"},  // two hits, then a miss
             {100, 100, 100, "2:"},              // no hit
             {100, 1'000, 1'600, "2:2,2:2,2:"},  // not a power of 4: the host reports the difference
             {0, 1'000, 0, "2:"},                // no stake: a miss at once, not hits for ever
             {-5, 1'000, -5, "2:"},
             {600'000'000, INT32_MAX, 600'000'000, "2:"},  // quadrupled it would overflow: a miss
         }) {
        const Result r = playColor(packet(2, c.bet, c.finalMoney, {16}));
        ASSERT_TRUE(r.ended) << c.bet << " " << c.finalMoney;
        EXPECT_EQ(r.score, c.score) << c.bet << " " << c.finalMoney;
        EXPECT_EQ(r.record.substr(0, r.record.size() - 1), std::string(c.record)) << r.record;
        EXPECT_NE(r.record.back() - '0', 2) << "a miss never shows the picked colour";
    }
}

TEST_F(MiniGames, CardCallsClimbTheLadderAndDrawFromTheRightPile) {
    struct Case {
        int odds;
        int32_t score;
        size_t entries;
    };
    for (const Case& c : std::vector<Case>{{1, 100, 1}, {5, 500, 3}, {50, 5'000, 8}, {3, 100, 1}, {0, 100, 1}}) {
        const Result r = playCards(packet(3, 100, c.score, {uint8_t(c.odds)}));
        ASSERT_TRUE(r.ended) << "odds " << c.odds;
        EXPECT_EQ(r.score, c.score) << "odds " << c.odds;
        EXPECT_EQ(size_t(std::count(r.record.begin(), r.record.end(), ':')), c.entries) << r.record;
        EXPECT_EQ(r.record.back() == ',', c.odds == 50) << "only the top of the ladder ends on a right call";
    }
    // Right BIG calls show eight to king, the wrong one ace to six; never a seven.
    for (int i = 0; i < 20; ++i) {
        const Result r = playCards(packet(3, 10, 200, {20}), Bonus03::EBetType::BIG);  // six right, one wrong
        ASSERT_EQ(r.record.size(), 7u * 5 - 1) << r.record;
        for (size_t at = 3; at < r.record.size(); at += 5) {
            const char point = r.record[at];
            EXPECT_NE(point, '7');
            EXPECT_EQ(std::string("89TJQK").find(point) != std::string::npos, at < 30) << r.record;
        }
    }
    const Result small = playCards(packet(3, 10, 20, {2}), Bonus03::EBetType::SMILL);
    EXPECT_NE(std::string("A23456").find(small.record[3]), std::string::npos) << small.record;
    EXPECT_NE(std::string("89TJQK").find(small.record[8]), std::string::npos) << small.record;
    // A bet of nothing: no total to show, and the game still ends.
    EXPECT_TRUE(playCards(packet(3, 0, 0, {5})).ended);
}

TEST_F(MiniGames, DealtPacketsEndOnTheServersWinAndCutPacketsStillEnd) {
    server::games::BonusDeals deals;
    server::games::addDiceDeal(deals);
    server::games::addColorBallDeal(deals);
    server::games::addCardHighLowDeal(deals);
    std::mt19937_64 random(2026);
    for (int i = 0; i < 200; ++i) {
        const auto dice = deals.deal(1, 50 + 10 * (i % 7), random);
        const Result d = playDice(dice->packet, 1 + i % 6);
        ASSERT_TRUE(d.ended);
        EXPECT_EQ(uint32_t(d.score), dice->win);
        const auto color = deals.deal(2, 50 + 10 * (i % 7), random);
        const Result c = playColor(color->packet, i % 4);
        ASSERT_TRUE(c.ended);
        EXPECT_EQ(uint32_t(c.score), color->win);
        const auto cards = deals.deal(3, 50 + 10 * (i % 7), random);
        const Result k = playCards(cards->packet, i % 2 ? Bonus03::EBetType::BIG : Bonus03::EBetType::SMILL);
        ASSERT_TRUE(k.ended);
        EXPECT_EQ(uint32_t(k.score), cards->win);
    }
    for (const std::vector<uint8_t>& cut :
         std::vector<std::vector<uint8_t>>{{19}, {19, 1, 0, 0}, {19, 2, 0, 0, 0, 100}}) {
        EXPECT_TRUE(playDice(cut).ended);
        EXPECT_TRUE(playColor(cut).ended);
        EXPECT_TRUE(playCards(cut).ended);
    }
}
