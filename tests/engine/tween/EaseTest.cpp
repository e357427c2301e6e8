/*
 * Checks the easing curves as plain functions from time to progress, with no world or tween
 * involved. A table pins values inside the curves, and a loop over the enum pins both ends, so a
 * new curve needs an entry in the one and a place in the range of the other.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;

TEST(Ease, ValuesAtFixedPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::easeValue(c.ease, c.t), c.expected, 1e-5f) << "ease " << int(c.ease) << " at " << c.t;
    }
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The casts walk the enum by number, so an ease declared after InOutBounce would not be
    // reached.
    for (int e = int(Ease::Linear); e <= int(Ease::InOutBounce); ++e) {
        EXPECT_EQ(engine::easeValue(Ease(e), 0.0f), 0.0f) << e;
        EXPECT_EQ(engine::easeValue(Ease(e), 1.0f), 1.0f) << e;
        // Just before the end the curve must already be near 1, so a formula rescued by a special
        // case at t = 1 still fails.
        EXPECT_NEAR(engine::easeValue(Ease(e), 0.999f), 1.0f, 0.05f) << e;
    }
    // Names match with their exact case: "outquad" finds nothing.
    EXPECT_EQ(engine::easeByName("InOutBack"), Ease::InOutBack);
    EXPECT_EQ(engine::easeByName("outquad"), std::nullopt);
}

}  // namespace
