#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Curve.h"
#include "engine/scene/Type.h"
#include "engine/scene/Value.h"

namespace {

using engine::Curve;
using engine::CurveKey;
using engine::CurveWrap;
using engine::Value;

TEST(Curve, HermiteSegmentFollowsTheTangents) {
    // Out-tangent 2 at the first key, flat at the second: h10 * 2 + h01 at s = 0.5 is 0.25 + 0.5.
    Curve curve({{0, 0, 0, 2}, {1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(curve.evaluate(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(curve.evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.evaluate(1.0f), 1.0f);
    // Over a span of 2 the tangent is scaled by the span: h10 * 2 * 1 + h01 * 4 at s = 0.25.
    Curve wide({{0, 0, 0, 1}, {2, 4, 0, 0}});
    EXPECT_NEAR(wide.evaluate(0.5f), 0.140625f * 2 + 0.625f, 1e-6f);
}

TEST(Curve, LinearAndConstantKeysFromJson) {
    Curve curve = Curve::fromValue(Value::parseJson(
        R"({"mode": "linear", "keys": [[0, 0], [1, 10], {"t": 2, "v": 4, "mode": "constant"}, [3, 8]]})"));
    EXPECT_FLOAT_EQ(curve.evaluate(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(curve.evaluate(1.5f), 7.0f);   // Straight from 10 to 4.
    EXPECT_FLOAT_EQ(curve.evaluate(2.99f), 4.0f);  // Held until the next key.
    EXPECT_FLOAT_EQ(curve.evaluate(3.0f), 8.0f);
    EXPECT_FLOAT_EQ(curve.evaluate(9.0f), 8.0f);  // Clamped after the end.

    Curve back = Curve::fromValue(curve.toValue());
    EXPECT_EQ(back, curve);
}

TEST(Curve, WrapsBeforeAndAfterTheKeys) {
    Curve curve = Curve::linear(0, 0, 2, 1);
    curve.setPostWrap(CurveWrap::Loop);
    EXPECT_FLOAT_EQ(curve.evaluate(2.5f), 0.25f);
    EXPECT_FLOAT_EQ(curve.evaluate(-1.0f), 0.0f);  // Before the start it clamps.
    curve.setPostWrap(CurveWrap::PingPong);
    curve.setPreWrap(CurveWrap::Loop);
    EXPECT_FLOAT_EQ(curve.evaluate(2.5f), 0.75f);
    EXPECT_FLOAT_EQ(curve.evaluate(5.0f), 0.5f);
    EXPECT_FLOAT_EQ(curve.evaluate(-0.5f), 0.75f);
}

TEST(Curve, DegenerateCurvesAndBadJson) {
    EXPECT_EQ(Curve().evaluate(3), 0.0f);
    EXPECT_EQ(Curve({{1, 7, 0, 0}}).evaluate(-5), 7.0f);
    EXPECT_FLOAT_EQ(Curve::linear(0, 0, 1, 1).evaluate(NAN), 0.0f);
    for (const char* bad : {R"({"kees": []})", R"({"keys": [[0]]})", R"({"keys": [[0, 1]], "post": "bounce"})",
                            R"({"keys": [{"t": 0}]})"}) {
        EXPECT_THROW(Curve::fromValue(Value::parseJson(bad)), engine::ValueError) << bad;
    }
}

}  // namespace
