// The shooting gallery from its packed template: left alone it plays itself to the server's win, by hand every
// shot shows the stage's next value, and data that break the rules still reach the end.
#include <gtest/gtest.h>

#include <regex>

#include "PackedBonus.h"
#include "bonus/07/Board.h"
#include "bonus/07/Round.h"
#include "bonus/07/ShootGameView.h"
#include "bonus/07/rules/ShootGameData.h"
#include "bonus/BonusHelp.h"
#include "bonus/common/rules/BonusPacket.h"
#include "server/games/bonus/BonusDeals.h"

using bonustest::PackedBonus;

namespace {

constexpr int kType = 7;

std::vector<uint8_t> packet(int32_t bet, int32_t win, std::vector<uint8_t> values) {
    return Bonus::BonusPacket::write(kType, bet, win, values);
}

std::vector<uint8_t> values(std::initializer_list<std::vector<int>> stages) {
    std::vector<uint8_t> out;
    for (const auto& stage : stages)
        for (const int v : stage) out.push_back(static_cast<uint8_t>(v));
    return out;
}

Bonus07::ShootGameView* view(PackedBonus& game) {
    return game.find<Bonus07::ShootGameView>("Game");
}

// Every entry of a record is "stage,board,value. ".
bool wellFormed(const std::string& record) {
    static const std::regex entry(R"(^([0-2],[0-9]+,[0-9]+\. )+$)");
    return std::regex_match(record, entry);
}

int shots(const std::string& record) {
    int n = 0;
    for (size_t at = record.find(". "); at != std::string::npos; at = record.find(". ", at + 2)) ++n;
    return n;
}

}  // namespace

TEST(ShootingPlay, LeftAloneItPlaysItselfToTheServersWin) {
    bonustest::playDealtPackets(
        "prebonus07", kType, [](int n) { return 50 + 10 * (n % 5); }, 120,
        [](PackedBonus& game, const server::games::BonusDeal& deal, int n) {
            EXPECT_EQ(view(game)->iFinalScore(), static_cast<int32_t>(deal.win))
                << "the display shows the server's win, packet " << n;
            EXPECT_TRUE(wellFormed(game.end()->record)) << game.end()->record;
        });
}

TEST(ShootingPlay, ByHandEachShotShowsTheStagesNextValueAndTheRecordNamesTheBoards) {
    // Stage 1: 15, 30, 10, 30 wins 30 x bet at the fourth shot.
    const std::vector<int> s1 = {15, 30, 10, 30, 5, 20, 25, 35, 40, 45};
    PackedBonus game("prebonus07");
    ASSERT_TRUE(game.ready());
    game.start(packet(100, 3000, values({s1, std::vector<int>(12, 0), std::vector<int>(14, 0)})));
    auto* round = game.find<Bonus07::Round>("Game/Stages/Round0");
    ASSERT_NE(round, nullptr);
    ASSERT_EQ(round->boards().size(), 10u);
    Bonus07::Board* rising = round->boards()[9].get();
    rising->OnPlayClick();  // still rising: ignored
    game.seconds(0.2f);
    EXPECT_FALSE(rising->bShoot());
    game.seconds(0.5f);
    for (const int board : {7, 2, 7, 9, 0}) {  // the second tap on board 7 is ignored
        round->boards()[board]->OnPlayClick();
        game.frames(2);
    }
    EXPECT_EQ(round->strCourse(), "0,7,15. 0,2,30. 0,9,10. 0,0,30. ");
    EXPECT_TRUE(round->bRoundOver());
    ASSERT_TRUE(game.runUntilEnd(30));
    EXPECT_EQ(game.end()->score, 3000);
    EXPECT_EQ(view(game)->iFinalScore(), 30 * 100);
    // Every other board turned over to the rest of the stage's values.
    for (const auto& board : round->boards()) EXPECT_TRUE(board->bShoot());
}

TEST(ShootingPlay, SixIdleSecondsStartAutoPlayAndTheNextStageKeepsIt) {
    // Stage 1 changes stage at its fifth shot; stage 2 wins at its third.
    const std::vector<int> s1 = {15, 30, 10, 0, 0, 30, 40, 0, 10, 15};
    const std::vector<int> s2 = {60, 80, 60, 0, 70, 55, 0, 0, 75, 0, 55, 75};
    PackedBonus game("prebonus07");
    ASSERT_TRUE(game.ready());
    game.start(packet(10, 600, values({s1, s2, std::vector<int>(14, 0)})));
    auto* round = game.find<Bonus07::Round>("Game/Stages/Round0");
    game.seconds(0.5f + 5.9f);  // the rise, then almost the whole wait
    EXPECT_FALSE(round->bAutoMode());
    EXPECT_FALSE(game.object("Game/Auto")->activeSelf());
    game.seconds(0.2f);
    EXPECT_TRUE(round->bAutoMode());
    EXPECT_TRUE(game.object("Game/Auto")->activeSelf());
    game.seconds(2.1f);  // one shot at once, then one every 0.5 s
    EXPECT_EQ(shots(round->strCourse()), 5);
    EXPECT_TRUE(round->bRoundOver());
    auto* next = game.find<Bonus07::Round>("Game/Stages/Round1");
    game.seconds(0.6f + 2.5f + 2.0f + 2.5f + 0.1f);  // lit pair, turned boards, the stage change
    EXPECT_TRUE(next->object().activeSelf());
    EXPECT_TRUE(next->bAutoMode()) << "the next stage opens in auto play";
    ASSERT_TRUE(game.runUntilEnd(30));
    EXPECT_EQ(view(game)->iFinalScore(), 600);
}

TEST(ShootingPlay, HelpDuringTheIdleWaitTakesItBackAndItsCloseWaitsAFullSixSeconds) {
    PackedBonus game("prebonus07", true);
    ASSERT_TRUE(game.ready());
    game.start(packet(10, 50, values({{5, 5}, std::vector<int>(12, 0), std::vector<int>(14, 0)})));
    auto* help = game.find<Bonus::BonusHelp>("Game/Help");
    auto* round = game.find<Bonus07::Round>("Game/Stages/Round0");
    game.seconds(4);  // (left alone for the idle wait, the first help closes by itself)
    EXPECT_TRUE(help->m_bHelpON());
    EXPECT_FALSE(round->bAutoMode()) << "nothing plays while the first help is open";
    help->switchHelpView();  // play starts as it closes
    game.seconds(0.5f + 4);
    help->switchHelpView();
    game.seconds(5);
    EXPECT_FALSE(round->bAutoMode()) << "the wait stands still while the help is open";
    help->switchHelpView();
    game.seconds(5.8f);
    EXPECT_FALSE(round->bAutoMode());
    game.seconds(0.4f);
    EXPECT_TRUE(round->bAutoMode());
}

TEST(ShootingPlay, DataThatBreakTheRulesStillEndOnTheServersWin) {
    struct Case {
        const char* what;
        std::vector<uint8_t> values;
    };
    const std::vector<int> none(12, 0);
    const std::vector<Case> cases = {
        {"no values at all", {}},
        {"a second arrow in the last stage", values({{0, 0}, {0, 0}, {0, 0}})},
        {"stage 1 without a repeat", values({{5, 10, 15, 20, 25, 30, 35, 40, 45, 50}})},
        {"the last stage without a repeat",
         values({{0, 0, 5, 5, 5, 5, 5, 5, 5, 5},
                 {0, 0, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
                 {110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 5, 10, 15, 20}})},
        {"values off the grid", values({{33, 34, 5, 5, 5, 5, 5, 5, 5, 5}})},
    };
    testkit::LogCapture log;
    for (const Case& c : cases) {
        PackedBonus game("prebonus07");
        ASSERT_TRUE(game.ready());
        game.start(packet(20, 777, c.values));
        ASSERT_TRUE(game.runUntilEnd(120)) << c.what;
        EXPECT_EQ(game.end()->score, 777) << c.what;
    }
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}
