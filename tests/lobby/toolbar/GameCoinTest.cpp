// The in-game coin layer: eruption, the floor's limit and the count-in.
#include <gtest/gtest.h>

#include <utility>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTypes.h"
#include "lobby/LobbyTypes.h"
#include "lobby/coins/CCoinMove.h"
#include "lobby/coins/CCoinPool.h"
#include "lobby/coins/CGameCoinMgr.h"

namespace {

// Builds a small coin layer by hand, with a pool, one template coin and its face, and connects the
// parts by setting their fields to paths that begin below the layer. The layer's tasks are then
// driven by stepping the world.
class GameCoins : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerUiTypes();
        Lobby::registerLobbyTypes();
    }
    void SetUp() override {
        engine::Object& layer = world.createObject("GameCoinLayer");
        engine::Object& pool = world.createObject("Pool", &layer);
        engine::Object& coin = world.createObject("Coin", &pool);
        engine::Object& face = world.createObject("Face", &coin);
        face.addComponent<engine::Image>();
        engine::setField(coin.addComponent<Lobby::CCoinMove>(), "m_imgCoin", engine::Value("Pool/Coin/Face"));
        coin.setActive(false);
        engine::setField(pool.addComponent<Lobby::CCoinPool>(), "m_templateCoin", engine::Value("Pool/Coin"));
        coins = &layer.addComponent<Lobby::CGameCoinMgr>();
        engine::setField(*coins, "m_coinPool", engine::Value("Pool"));
    }
    // Ninety frames are enough for the eruptions and count-ins started in these tests to end.
    void settle(int frames = 90) {
        for (int i = 0; i < frames; ++i) world.step(false);
    }
    // The coins out of the pool that are still playing, and how many of them are dropping off screen.
    std::pair<int, int> playingAndDropping() const {
        // Dropping coins are counted in both numbers, so (20, 10) means ten that drop and ten that
        // fly elsewhere.
        std::pair<int, int> counts;
        for (engine::Object* coin : world.find("GameCoinLayer/Pool")->children())
            if (auto* move = coin->getComponent<Lobby::CCoinMove>(); move && move->bIsPlaying()) {
                ++counts.first;
                counts.second += move->dropping() ? 1 : 0;
            }
        return counts;
    }
    // The callback runs once for each eruption, not for each coin: two wins of 30 coins make two
    // landings.
    void erupt(uint32_t win) {
        coins->showGameCoinExplosionAni(
            win, 1.0f, 0, 0, [this](const Lobby::WashMissionPtr&) { ++landings; }, Lobby::CGameCoinMgr::DEF_COIN_PLANE);
    }

    engine::World world;
    Lobby::CGameCoinMgr* coins = nullptr;
    int landings = 0;
};

// Even indexes land right of the middle and odd ones left. The exact place is random, so each side
// is checked as a range.
TEST_F(GameCoins, LandingPlacesAlternateSidesFromTheRight) {
    coins->setFloorRange(40);
    EXPECT_EQ(coins->planeRange(), glm::vec2(-480, 480));
    for (int i = 0; i < 6; ++i) {
        const glm::vec2 at = coins->getRadomPosition(i);
        EXPECT_EQ(at.y, Lobby::CGameCoinMgr::DEF_COIN_PLANE);
        if (i % 2 == 0) {
            EXPECT_GE(at.x, 0);
            EXPECT_LE(at.x, 480);
        } else {
            EXPECT_LE(at.x, 0);
            EXPECT_GE(at.x, -480);
        }
    }
}

TEST_F(GameCoins, TheFloorKeepsEightyCoinsAndTheCountInTakesThemAll) {
    // A win of 5,000 throws 30 coins, so two of them leave 60 on the floor, still below the limit.
    erupt(5'000);
    erupt(5'000);
    settle();
    ASSERT_EQ(landings, 2);
    EXPECT_EQ(coins->totalCoinNum(), 60);
    EXPECT_EQ(coins->pool()->usedCount(), 60);

    // 60 lying coins and 48 new ones make 108 in use. The 8 do not count towards the floor: 60 +
    // 40 is 100, which is 20 over the limit of 80.
    erupt(10'000);  // 40 counted coins and 8 that drop off at once
    EXPECT_EQ(coins->pool()->usedCount(), 108);
    settle();
    EXPECT_EQ(landings, 3);
    EXPECT_EQ(coins->totalCoinNum(), 80) << "20 of the oldest coins dropped when half of the new ones had landed";
    EXPECT_EQ(coins->pool()->usedCount(), 108) << "a task's coins return together when the task ends";
    EXPECT_EQ(coins->erupting(), 0u);
    EXPECT_EQ(coins->landed(), 3u);

    int collected = 0;
    // Takes over all three landed tasks at once but reports a single end.
    coins->showGameCoinCollectAni(0, [&] { ++collected; });
    EXPECT_FLOAT_EQ(coins->intervalTime(), Lobby::CGameCoinMgr::DEF_INTERVAL_TIME);
    settle();
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(coins->totalCoinNum(), 0);
    EXPECT_EQ(coins->landed(), 0u);
    EXPECT_EQ(coins->pool()->usedCount(), 0);
    EXPECT_EQ(coins->pool()->freeCount(), 108) << "coins are kept for the next win";
}

TEST_F(GameCoins, ACountInCatchesCoinsStillErupting) {
    erupt(999);
    // One frame is too short for the ten coins to land, so the count-in meets a task that is still
    // erupting and has to take it out of that list at once.
    world.step(false);
    EXPECT_EQ(coins->erupting(), 1u);
    int collected = 0;
    coins->showGameCoinCollectAni(0, [&] { ++collected; });
    EXPECT_EQ(coins->erupting(), 0u);
    settle();
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(landings, 0) << "a task taken over by the count-in never reports its landing";
    EXPECT_EQ(coins->pool()->usedCount(), 0);
}

TEST_F(GameCoins, TheReelsRunningAgainDropTheLyingCoinsButNotACountInInFlight) {
    erupt(999);
    erupt(999);
    settle();
    ASSERT_EQ(coins->landed(), 2u);
    coins->showLyingCoinOut();
    // Two wins of 999 leave ten coins each, and all twenty must be dropping.
    EXPECT_EQ(playingAndDropping(), std::make_pair(20, 20));
    // A coin that has fallen is placed at the counter, and must stay out of sight until its task returns it.
    int fallen = 0;
    // Checks every frame, because a fallen coin waits out of sight for just a short while before
    // its task returns it. The loop ends with the last landed task, or after 90 frames.
    for (int frame = 0; frame < 90 && coins->landed() > 0; ++frame) {
        world.step(false);
        for (engine::Object* coin : world.find("GameCoinLayer/Pool")->children())
            if (auto* move = coin->getComponent<Lobby::CCoinMove>();
                move && coin->activeSelf() && !move->bIsPlaying()) {
                ++fallen;
                EXPECT_FALSE(coin->findChild("Face")->activeSelf());
            }
    }
    // Guards the loop above: without a fallen coin, its check would never have run.
    EXPECT_GT(fallen, 0);
    EXPECT_EQ(coins->landed(), 0u);
    EXPECT_EQ(coins->totalCoinNum(), 0) << "dropped coins no longer count towards the floor's limit";
    EXPECT_EQ(coins->pool()->usedCount(), 0);

    erupt(999);
    settle();
    int collected = 0;
    coins->showGameCoinCollectAni(0, [&] { ++collected; });
    // From here two groups of ten are in motion: the first win's coins on their way to the
    // counter, and these, still erupting. Only the second group may be dropped.
    erupt(999);  // the next board's win, still landing when the reels run again
    world.step(false);
    coins->showLyingCoinOut();
    // The call also ends eruptions that have not landed yet, not just coins already lying.
    EXPECT_EQ(coins->erupting(), 0u);
    EXPECT_EQ(playingAndDropping(), std::make_pair(20, 10)) << "the count-in's coins keep flying to the counter";
    settle();
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(coins->totalCoinNum(), 0);
    EXPECT_EQ(coins->pool()->usedCount(), 0);
}

}  // namespace
