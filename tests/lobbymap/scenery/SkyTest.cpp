#include <gtest/gtest.h>

#include "../common/MapFixture.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/tween/Ease.h"
#include "lobbymap/sky/Cloud.h"
#include "lobbymap/sky/SkyManager.h"

namespace maptest {
namespace {

/// A sky manager with two clouds, on 30 frames a second.
class SkyTest : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        engine::Object& root = world.createObject("Sky");
        for (float x : {0.0f, -849.9f}) {
            engine::Object& cloud = world.createObject("Cloud", &root);
            cloud.transform().setRect(true);
            cloud.transform().setAnchoredPosition({x, 200});
            clouds.push_back(&cloud.transform());
        }
        sky = &root.addComponent<SkyManager>();
        sky->setClouds(clouds);
        sky->setMapNight({0, 1});
        world.step(false);  // starts with full day
    }
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 30.0f + 0.5f); ++i) world.step(false);
    }

    SkyManager* sky = nullptr;
    std::vector<engine::Transform*> clouds;
};

TEST_F(SkyTest, TheSkyEasesToEachStatusFromWhereItIs) {
    sky->SetStatus(eSkyStatus::DUSK);
    seconds(0.75f);
    EXPECT_FLOAT_EQ(sky->AniTime(), SkyManager::kDusk);
    sky->SetStatus(eSkyStatus::DAY);  // back on an opened map: 1.5 s, decelerating
    seconds(0.75f);
    EXPECT_NEAR(sky->AniTime(), SkyManager::kDusk * (1 - engine::easeValue(engine::Ease::OutCubic, 0.5f)), 0.02f);
    sky->SetStatus(eSkyStatus::NIGHT);  // from the value reached, not from day
    const float reached = sky->AniTime();
    seconds(0.75f);
    EXPECT_NEAR(sky->AniTime(), reached + (1 - reached) * 0.5f, 0.02f);
    seconds(0.8f);
    EXPECT_FLOAT_EQ(sky->AniTime(), 1);
}

TEST_F(SkyTest, AskingAgainOnTheWayKeepsThePace) {
    sky->SetStatus(eSkyStatus::NIGHT);
    seconds(0.75f);
    sky->SetStatus(eSkyStatus::NIGHT);  // the next page of the night
    seconds(0.8f);
    EXPECT_FLOAT_EQ(sky->AniTime(), 1);
    sky->SetStatus(eSkyStatus::NIGHT);
    EXPECT_FALSE(sky->tweener().active());
}

TEST_F(SkyTest, ADayOnANightMapIsNight) {
    map->set_iCurrentMap(1);
    sky->SetStatus(eSkyStatus::DAY);
    seconds(1.5f);
    EXPECT_FLOAT_EQ(sky->AniTime(), 1);
    map->set_iCurrentMap(5);  // beyond the flags: a day map
    sky->SetStatus(eSkyStatus::DAY);
    seconds(1.5f);
    EXPECT_FLOAT_EQ(sky->AniTime(), 0);
}

TEST_F(SkyTest, CloudsDriftAFixedStepAFrameAndComeBackOnTheRight) {
    sky->setCloudSpeed(2.0f);
    const float before = clouds[0]->anchoredPosition().x;
    seconds(1.0f / 30.0f);
    EXPECT_FLOAT_EQ(clouds[0]->anchoredPosition().x, before - 2.0f);
    EXPECT_FLOAT_EQ(clouds[1]->localPosition().x, SkyManager::kCloudRightEnd);
    EXPECT_FLOAT_EQ(clouds[1]->localPosition().y, 200);
}

TEST(CloudLayer, ItsTextureStepsSidewaysAndWrapsAtHalfAWidth) {
    engine::registerSceneTypes();
    engine::World world;
    engine::Object& layer = world.createObject("Clouds");
    layer.addComponent<engine::MeshRenderer>();
    Cloud& cloud = layer.addComponent<Cloud>();
    cloud.setScrollSpeed(0.02f);
    cloud.setOffset({0.49f, 0});
    cloud.advance(0.031f);  // one step of 0.03 s at 0.02 a second
    EXPECT_NEAR(cloud.offset().x, 0.4906f, 1e-6);
    cloud.advance(0.01f);  // not yet another step
    EXPECT_NEAR(cloud.offset().x, 0.4906f, 1e-6);
    cloud.setOffset({0.4999f, 0});
    cloud.advance(0.1f);  // at most one step a frame, and past 0.5 it goes on from just above 0
    EXPECT_NEAR(cloud.offset().x, 0.0005f, 1e-6);
    EXPECT_NEAR(layer.getComponent<engine::MeshRenderer>()->material()->mainTextureOffset().x, 0.0005f, 1e-6);
    cloud.Pause();
    cloud.advance(1);
    EXPECT_NEAR(cloud.offset().x, 0.0005f, 1e-6);
}

}  // namespace
}  // namespace maptest
