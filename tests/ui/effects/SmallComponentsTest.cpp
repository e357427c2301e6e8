/*
 * Checks three small display components and a scaler through the values they leave on sprites and
 * transforms. The number display and the coin animation are set up with generated glyphs whose
 * names carry their index, so a sprite's name tells which one is showing. The coin animation is
 * stepped by direct calls, while the cursor and the scaler run on world frames.
 */
#include "../common/WidgetWorld.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "ui/effects/CSpriteAni.h"
#include "ui/effects/LerpScaler.h"
#include "ui/effects/NumShow.h"
#include "ui/effects/SelctedCursor.h"

using namespace widgettest;

using SmallComponents = WidgetWorld;

TEST_F(SmallComponents, NumShowCentresItsDigits) {
    Object& digit = box("Digit", nullptr, {0, 0}, {20, 30});
    digit.addComponent<Image>();
    digit.setActive(false);
    Object& o = box("Number", nullptr, {0, 0}, {200, 40});
    // Kept inactive until configure() has supplied the sprites and the digit pattern, so the
    // component first becomes active fully set up.
    o.setActive(false);
    auto& number = o.addComponent<ShowNum::NumShow>();
    std::vector<AssetRef<gfx::Sprite>> sprites;
    // The index in the list is the digit it draws, so the order from 0 to 9 matters.
    for (int i = 0; i < 10; ++i) sprites.emplace_back(AssetName{}, WidgetWorld::glyph("n_" + std::to_string(i), 20));
    number.configure(sprites, digit);
    o.setActive(true);

    number.ShowNum(1234);
    for (int i = 0; i < 4; ++i) {
        // Four digits of 20 make a row 80 wide centred on 0, which puts their centres at -30, -10,
        // 10 and 30.
        EXPECT_FLOAT_EQ(number.digitImage(i)->transform().localPosition().x, -30.0f + 20.0f * float(i));
        EXPECT_TRUE(number.digitImage(i)->enabled());
    }
    // Digits are numbered from the left, so index 2 of 1234 is the 3.
    EXPECT_EQ(number.digitImage(2)->sprite()->name, "n_3");
    number.ShowNum(-5);
    EXPECT_EQ(number.digitImage(0)->sprite()->name, "n_1") << "negative numbers change nothing";
    number.ShowNum(123456789);
    EXPECT_EQ(number.digitImage(0)->sprite()->name, "n_1") << "nor do nine digits";
    EXPECT_EQ(ShowNum::NumShow::getNumLen(1234), 4);
}

TEST_F(SmallComponents, CoinFramesChangeEverySlowDownRateSteps) {
    Object& coin = world.createObject("Coin");
    coin.addComponent<SpriteRenderer>();
    auto& ani = coin.addComponent<ui::CSpriteAni>();
    std::vector<AssetRef<gfx::Sprite>> frames;
    for (int i = 0; i < 4; ++i) frames.emplace_back(AssetName{}, WidgetWorld::glyph("coin_" + std::to_string(i), 10));
    ani.configure(*coin.getComponent<SpriteRenderer>());
    ani.initSpritesAni(&frames);
    ani.playSpriteAni(false, 0, 3);
    std::vector<int> changedOn;
    std::string shown = "coin_0";
    for (int call = 1; call <= 12; ++call) {
        ani.UpdateSprite();
        const std::string now = coin.getComponent<SpriteRenderer>()->sprite()->name;
        // Call 1 is recorded without comparing, because the first frame is already the assumed
        // starting name and would not count as a change.
        if (call == 1 || now != shown) changedOn.push_back(call);
        shown = now;
    }
    // Each frame lasts three calls: 1 to 3, 4 to 6, 7 to 9 and 10 to 12. The run does not loop, so
    // it has stopped after the twelfth.
    EXPECT_EQ(changedOn, (std::vector<int>{1, 4, 7, 10}));
    EXPECT_FALSE(ani.playing());
}

TEST_F(SmallComponents, CursorPulsesBetweenOneAndTwoAndScalerWaitsForRepeatable) {
    Object& mark = box("Cursor", nullptr, {0, 0}, {10, 10});
    auto& cursor = mark.addComponent<ui::SelctedCursor>();
    // Both start outside the expected range of 1 to 2, so each must be replaced by a size really
    // seen.
    float low = 10, high = 0;
    for (int i = 0; i < 12 * 30; ++i) {
        frames(1);
        low = std::min(low, cursor.currentSize().x);
        high = std::max(high, cursor.currentSize().x);
    }
    // The ends are met exactly, so the pulse has to stop at 1 and 2 and not overshoot between
    // frames.
    EXPECT_FLOAT_EQ(low, 1);
    EXPECT_FLOAT_EQ(high, 2);

    Object& still = box("Still", nullptr, {0, 0}, {10, 10});
    // A scale other than 1 makes any change by the scaler visible; with its default settings it
    // must leave 0.5 alone.
    still.transform().setLocalScale(glm::vec3(0.5f));
    still.addComponent<ui::LerpScaler>();
    frames(30);
    EXPECT_EQ(still.transform().localScale(), glm::vec3(0.5f));
}
