#include "FxFixture.h"

using namespace fxtest;

using Trail = Fx;

TEST_F(Trail, PointsKeepTheirSpacingAndExpire) {
    TrailRenderer& trail = world.createObject("Trail").addComponent<TrailRenderer>();
    trail.setMinVertexDistance(0.1f);
    trail.setTime(0.5f);
    // 0.04 units a frame: a point every third frame (0.12 apart), never closer than 0.1.
    for (int i = 1; i <= 30; ++i) {
        trail.transform().setPosition({0.04f * float(i), 0, 0});
        frames(1);
    }
    const auto points = trail.points();
    ASSERT_GE(points.size(), 2u);
    for (size_t i = 1; i < points.size(); ++i) {
        const float gap = glm::distance(points[i - 1].position, points[i].position);
        EXPECT_GE(gap, 0.1f - 1e-6f) << i;
        EXPECT_LT(gap, 0.1f + 0.04f + 1e-6f) << i;
    }
    // Only the last half second is kept: 15 frames, a point every third.
    EXPECT_EQ(points.size(), 5u);
    EXPECT_NEAR(points.back().position.x, 1.12f, 1e-5f);

    frames(16);  // Standing still: nothing new, the rest ages out; at most the point where it stands remains.
    ASSERT_EQ(trail.points().size(), 1u);
    EXPECT_NEAR(trail.points()[0].position.x, 1.2f, 1e-5f);
}

TEST_F(Trail, ClearEmittingAndSwitchingOnStartAfresh) {
    TrailRenderer& trail = world.createObject("Trail").addComponent<TrailRenderer>();
    trail.setMinVertexDistance(0.1f);
    for (int i = 1; i <= 10; ++i) {
        trail.transform().setPosition({0.2f * float(i), 0, 0});
        frames(1);
    }
    EXPECT_EQ(trail.points().size(), 10u);
    trail.setEmitting(false);
    trail.transform().setPosition({5, 0, 0});
    frames(1);
    EXPECT_EQ(trail.points().size(), 10u) << "not emitting: no new point";
    trail.clear();
    EXPECT_TRUE(trail.points().empty());

    trail.setEmitting(true);
    frames(1);
    EXPECT_EQ(trail.points().size(), 1u);
    trail.object().setActive(false);
    trail.object().setActive(true);
    EXPECT_TRUE(trail.points().empty()) << "switched on afresh";
}
