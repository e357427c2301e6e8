// The cup game from its packed template: left alone it picks after each shuffle and adds the rewards up to the
// server's win; a pick by hand always reveals the round's first value; packets without rounds or with more rounds
// than suns still reach the end.
#include <gtest/gtest.h>

#include <algorithm>

#include "PackedBonus.h"
#include "bonus/06/CupAni.h"
#include "bonus/06/CupGame.h"
#include "bonus/06/CupGameView.h"
#include "bonus/06/CupsMgr.h"
#include "bonus/06/ScoreMgr.h"
#include "bonus/BonusHelp.h"
#include "bonus/common/rules/BonusPacket.h"
#include "engine/ui/Button.h"
#include "server/games/bonus/BonusDeals.h"
#include "ui/text/UIModifiedCharGenerator.h"

using bonustest::PackedBonus;

namespace {

constexpr int kType = 6;
// The opening: the bet's count, the first sun and the cups rising.
constexpr float kOpening = 1.0f + 1.0f + 0.5f + 0.2f;
// A round up to its pick: the labels roll (the last starts 0.45 s late), the cups come down, the shuffle.
constexpr float kToShuffleEnd = 0.45f + 1.0f + 1.0f + 0.5f + 8.3f;

// `data` is laid out as the number of rounds, then four bytes a round, one for each cup; a value
// of 0 shows as "collect".
std::vector<uint8_t> packet(int32_t bet, int32_t win, std::vector<uint8_t> data) {
    return Bonus::BonusPacket::write(kType, bet, win, data);
}

Bonus06::CupGame& cupGame(PackedBonus& game) {
    // Goes through the root object, which is null until the template has loaded, so call it after
    // `ready()` has been checked.
    return *game.root().getComponent<Bonus06::CupGame>();
}

// What a cup's label shows. The "Collect" object decides first: while it is active the digits say
// nothing about the round, so they are read only when it is off.
std::string label(PackedBonus& game, int cup) {
    auto* digits = game.find<UITools::UIModifiedCharGenerator>("Game/Table/Cups/Slot" + std::to_string(cup) + "/Label" +
                                                               std::to_string(cup) + "/Odds");
    const bool collect =
        game.object("Game/Table/Cups/Slot" + std::to_string(cup) + "/Label" + std::to_string(cup) + "/Collect")
            ->activeSelf();
    return collect ? "collect" : digits->_sWords();
}

}  // namespace

TEST(CupPlay, LeftAloneItPicksByItselfAndEndsOnTheServersWin) {
    bonustest::playDealtPackets(
        "prebonus06", kType, [](int n) { return 100 + 50 * (n % 4); }, 180,
        [](PackedBonus& game, const server::games::BonusDeal& deal, int n) {
            // Without a pick by hand the record stays empty. The helper has already compared the
            // reported score with the deal, so what remains to check here is the sum kept by the
            // score display.
            EXPECT_EQ(game.end()->record, "");
            EXPECT_EQ(game.find<Bonus06::ScoreMgr>("Game/Scores")->iNowScore(), static_cast<int32_t>(deal.win))
                << "packet " << n;
        });
}

TEST(CupPlay, TheCupsCanBePickedOnlyAfterTheShuffleAndThePickRevealsTheFirstValue) {
    PackedBonus game("prebonus06");
    ASSERT_TRUE(game.ready());
    // One round worth 0, 5, 10 and 3; its first value is 0, so the win is 0 too.
    game.start(packet(100, 0, {1, 0, 5, 10, 3}));
    // The last label starts 0.45 s late and rolls for 1 s, so by now all four stand still while
    // the cups are still up.
    game.seconds(kOpening + 0.45f + 1.0f);
    auto* cups = game.find<Bonus06::CupsMgr>("Game/Table/Cups");
    for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(cups->cup(c)->height(), 100) << "cup " << c << " lifted";
    // The labels settled on the round's values in packet order.
    EXPECT_EQ(label(game, 0), "collect");
    EXPECT_EQ(label(game, 1), "x5");
    EXPECT_EQ(label(game, 2), "x10");
    EXPECT_EQ(label(game, 3), "x3");
    auto* cup2 = game.find<engine::Button>("Game/Table/Cups/Slot2/Cup2");
    // Together with the 1.45 s above this makes 10.95 s of the 11.25 s up to the end of the
    // shuffle, so the cup must still refuse picks. The next 0.5 s passes that end by 0.2 s.
    game.seconds(1.0f + 0.5f + 8.0f);
    EXPECT_FALSE(cup2->interactable()) << "still shuffling";
    EXPECT_FLOAT_EQ(cups->cup(2)->height(), 0) << "down for the shuffle";
    game.seconds(0.5f);
    ASSERT_TRUE(cup2->interactable());
    EXPECT_TRUE(game.object("Game/Table/Cups/Slot2/Tip")->activeSelf());
    cup2->click();
    game.frames(1);
    EXPECT_FALSE(game.object("Game/Table/Cups/Slot2/Tip")->activeSelf());
    EXPECT_EQ(label(game, 2), "collect") << "the pick shows the round's first value";
    // Which of the other cups gets which remaining value is left open, so the labels are compared
    // sorted. They sort as text, which puts "x10" before "x3".
    std::vector<std::string> others = {label(game, 0), label(game, 1), label(game, 3)};
    std::sort(others.begin(), others.end());
    EXPECT_EQ(others, (std::vector<std::string>{"x10", "x3", "x5"}));
    // The record opens with the number of the picked cup; what follows it is not checked here.
    EXPECT_EQ(cupGame(game).bonusRecord().substr(0, 4), "2 : ");
    game.seconds(0.6f);
    EXPECT_FLOAT_EQ(cups->cup(2)->height(), 200) << "the picked cup stands high";
    ASSERT_TRUE(game.runUntilEnd(30));
    EXPECT_EQ(game.end()->score, 0);
}

TEST(CupPlay, TheFirstPickComesSixSecondsAfterTheShuffleAndLaterOnesHalfASecond) {
    PackedBonus game("prebonus06");
    ASSERT_TRUE(game.ready());
    // Two rounds whose first values are 5 and 3: (5 + 3) x 200 = 1600, the win the packet states.
    game.start(packet(200, 1600, {2, 5, 0, 2, 3, 3, 0, 0, 8}));
    auto* view = game.find<Bonus06::CupGameView>("Game");
    // Stops 5.8 s into the six-second wait; the 0.4 s further down carries it to 6.2 s, just past
    // the automatic pick.
    game.seconds(kOpening + kToShuffleEnd + 5.8f);
    EXPECT_TRUE(view->countdownRunning());
    game.seconds(0.4f);
    EXPECT_FALSE(view->countdownRunning());
    EXPECT_TRUE(view->bAutoSelect());
    EXPECT_TRUE(game.object("Game/Auto")->activeSelf());
    ASSERT_TRUE(game.runUntilEnd(60));
    EXPECT_EQ(game.end()->score, 1600);
    EXPECT_EQ(view->iSunFallCount(), 2);
}

TEST(CupPlay, HelpDuringTheCountdownStopsItAndItsCloseCountsAfresh) {
    // `true` turns the opening help on, so the round's clock starts when that help closes and not
    // at `start`.
    PackedBonus game("prebonus06", true);
    ASSERT_TRUE(game.ready());
    game.start(packet(100, 500, {1, 5, 0, 2, 3}));
    auto* help = game.find<Bonus::BonusHelp>("Game/Help");
    auto* view = game.find<Bonus06::CupGameView>("Game");
    game.seconds(5);
    help->switchHelpView();  // the first help: play starts as it closes
    // Three seconds into the countdown, which leaves three to go.
    game.seconds(kOpening + kToShuffleEnd + 3);
    ASSERT_TRUE(view->countdownRunning());
    help->switchHelpView();
    game.frames(1);
    EXPECT_FALSE(view->countdownRunning());
    EXPECT_FALSE(game.object("Game/Table/Cups/Slot0/Tip")->activeSelf());
    // Far longer than the three seconds that were left: a countdown that was hidden but still
    // running would have picked by now.
    game.seconds(10);
    help->switchHelpView();
    // A countdown resumed where it stopped would be over after 3 s. Still running at 5.8 s and
    // done at 6.2 s, it has begun again from six.
    game.seconds(5.8f);
    EXPECT_TRUE(view->countdownRunning());
    game.seconds(0.4f);
    EXPECT_TRUE(view->bAutoSelect());
}

TEST(CupPlay, PacketsOutsideTheRulesStillReachTheEnd) {
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
        // The packet's win and also the score expected at the end. It is the sum of the first
        // values of the rounds present times the bet of 10: 1 + 2 + 3 + 4 gives 100 for the four
        // rounds, and the one round held of the 255 announced gives 2 x 10 = 20.
        int32_t score;
    };
    const std::vector<Case> cases = {
        {"no game data", {}, 0},
        {"no rounds", {0}, 0},
        {"four rounds for three suns", {4, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0}, 10 * 10},
        {"rounds the packet does not hold", {255, 2, 0, 0, 0}, 2 * 10},
    };
    // Made before the loop so that it gathers the errors of every case.
    testkit::LogCapture log;
    for (const Case& c : cases) {
        PackedBonus game("prebonus06");
        ASSERT_TRUE(game.ready());
        game.start(packet(10, c.score, c.data));
        ASSERT_TRUE(game.runUntilEnd(240)) << c.what;
        EXPECT_EQ(game.end()->score, c.score) << c.what;
    }
    // The message is evaluated only if the check fails, so `front()` is not called on an empty
    // list.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}
