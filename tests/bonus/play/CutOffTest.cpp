// A mini-game cut off in the middle (its object destroyed with the scene, as a lost connection does) gives the
// slot game's camera back as it found it; one that ends does so before it reports.
#include <gtest/gtest.h>

#include "PackedBonus.h"
#include "bonus/common/rules/BonusPacket.h"
#include "engine/gfx/Camera.h"

using bonustest::PackedBonus;

TEST(BonusCutOff, TheCameraComesBackWhetherTheGameEndsOrIsCutOff) {
    struct Case {
        const char* bundle;
        std::vector<uint8_t> packet;
    };
    const std::vector<Case> cases = {
        {"prebonus07", Bonus::BonusPacket::write(7, 10, 50, std::vector<uint8_t>{5, 5})},
        {"prebonus06", Bonus::BonusPacket::write(6, 10, 50, std::vector<uint8_t>{1, 5, 0, 0, 0})},
        {"prebonus03", Bonus::BonusPacket::write(3, 10, 20, std::vector<uint8_t>{2})},
    };
    for (const Case& c : cases) {
        for (const bool cut : {true, false}) {
            PackedBonus game(c.bundle);
            ASSERT_TRUE(game.ready());
            game.camera().setProjection(engine::gfx::Projection::Perspective);
            game.start(c.packet);
            EXPECT_TRUE(game.camera().orthographic()) << c.bundle << ": the game draws on an orthographic camera";
            if (cut) {
                game.seconds(3);
                game.world().destroy(game.root());
                game.frames(2);
            } else {
                ASSERT_TRUE(game.runUntilEnd(120)) << c.bundle;
            }
            EXPECT_FALSE(game.camera().orthographic()) << c.bundle << (cut ? ", cut off" : ", ended");
        }
    }
}
