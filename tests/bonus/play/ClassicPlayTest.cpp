// The colour ball and the card game from their packed templates: the drawn ball shows a picture of the set the game
// registers, and a card game with nothing to win leaves through its view at once.
#include <gtest/gtest.h>

#include "PackedBonus.h"
#include "bonus/02/ColorAnis.h"
#include "bonus/common/rules/BonusPacket.h"
#include "engine/ui/Image.h"
#include "slot/show/CGameUnlockLevelEffect.h"

using bonustest::PackedBonus;

TEST(ClassicPlay, TheDrawnBallShowsAPictureOfTheSetTheGameRegisters) {
    const std::vector<std::string> balls = {"bonus02_rb1", "bonus02_bb1", "bonus02_gb1", "bonus02_yb1"};
    auto& sets = slot::UISpriteMgr::Instance();
    {
        PackedBonus game("prebonus02");
        ASSERT_TRUE(game.ready()) << "content not packed (./check packs it)";
        // A stake at the final money: the first draw misses, and the drawn ball stays on the table.
        game.start(Bonus::BonusPacket::write(2, 100, 100, std::vector<uint8_t>{1}));
        for (const std::string& name : balls) EXPECT_NE(sets.getSprite("Bonus02_Ball", name), nullptr) << name;
        ASSERT_TRUE(game.runUntilEnd(30));
        EXPECT_EQ(game.end()->score, 100);
        auto* ball = game.find<engine::Image>("DrawnBall");
        ASSERT_NE(ball, nullptr);
        ASSERT_NE(ball->sprite(), nullptr) << "the drawn ball has a picture";
        bool ofTheSet = false;
        for (const std::string& name : balls) ofTheSet |= ball->sprite() == sets.getSprite("Bonus02_Ball", name);
        EXPECT_TRUE(ofTheSet);
        game.world().destroy(game.root());
        game.frames(1);
    }
    EXPECT_EQ(sets.getSprite("Bonus02_Ball", balls[0]), nullptr) << "the set goes with the game";
}

TEST(ClassicPlay, ACardGameWithNothingToWinEndsWithoutItsWinDisplay) {
    PackedBonus game("prebonus03");
    ASSERT_TRUE(game.ready());
    // A bet of 0: every right call scores 0, and the total has nothing to show.
    game.start(Bonus::BonusPacket::write(3, 0, 0, std::vector<uint8_t>{5}));
    ASSERT_TRUE(game.runUntilEnd(60));
    EXPECT_EQ(game.end()->score, 0);
    EXPECT_FALSE(game.object("TotalWin/Dim")->activeSelf());
    EXPECT_FALSE(game.object("SkipArea")->activeSelf());
}
