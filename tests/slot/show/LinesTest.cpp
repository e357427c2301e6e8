/*
 * Steps line strips frame by frame and checks how they grow, how their joints and texture are laid
 * out, and how drawing and fading report their end. The reports come through the manager's
 * delegates, which the tests count. Before reading a strip's vertices, the first two tests ask the
 * Image on the same object for its mesh, so keep that order.
 */
#include <cmath>

#include "ShowWorld.h"
#include "engine/ui/Image.h"
#include "slot/show/CLineManager.h"

using slot::CLineManager;
using slot::CShowLineBaseMeshEffect;

TEST_F(ShowWorld, AGrowingLineStepsAlongItsPointsAndReportsOnceAllAreDrawn) {
    auto& lines = child("Lines").addComponent<CLineManager>();
    lines.addLine({{0, 0, 0}, {100, 0, 0}});
    lines.addLine({{100, 50, 0}, {0, 50, 0}});  // Drawn leftward.
    int drawn = 0;
    lines.SetDelegateShowAllLineEnd([&] { ++drawn; });

    lines.RunLineAnimation(0);
    CShowLineBaseMeshEffect& strip = *lines.line(0);
    std::vector<float> ends;
    // The limit of 40 passes keeps a line that never finishes from hanging the test.
    for (int i = 0; i < 40 && !strip.getLineShowEnd(); ++i) {
        lines.line(0)->object().getComponent<engine::Image>()->mesh();
        // Vertex 2 starts the second pair, the moving end of a two-point line. An unchanged x is
        // skipped, so each step is recorded once even if it lasts several frames.
        if (strip.vertices().size() >= 4 && (ends.empty() || ends.back() != strip.vertices()[2].x))
            ends.push_back(strip.vertices()[2].x);
        frames(1);
    }
    ASSERT_EQ(ends.size(), 20u) << "x 5, 10 ... 100, one a step";
    EXPECT_EQ(ends.front(), 5);
    EXPECT_EQ(ends.back(), 100);
    EXPECT_EQ(drawn, 1);

    lines.RunLine(1);
    EXPECT_EQ(drawn, 2) << "drawn at once, reported inside the call";
    lines.RunLine(7);  // No such line: nothing drawn, the report waits for the next line that finishes.
    EXPECT_EQ(drawn, 2);
}

TEST_F(ShowWorld, JointsAreMitredAndTheTextureSpreadsEvenlyOverThePoints) {
    auto& lines = child("Lines").addComponent<CLineManager>();
    lines.setLineWidth(10);  // Half width 5.
    // The segments are 100, 100, 50 and 250 long. A texture spread by length would put the second
    // point at 100 / 500 = 0.2; spread by point it is at 1 / 4 = 0.25.
    lines.addLine({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {150, 100, 0}, {400, 100, 0}});
    lines.RunLine(0);
    CShowLineBaseMeshEffect& strip = *lines.line(0);
    strip.object().getComponent<engine::Image>()->mesh();
    const auto& v = strip.vertices();
    ASSERT_EQ(v.size(), 10u);
    // The right-angle turn at (100, 0): both joint vertices lie 5 × √2 from the corner.
    EXPECT_NEAR(std::hypot(v[2].x - 100, v[2].y), 5 * std::sqrt(2.0f), 1e-3);
    EXPECT_NEAR(std::hypot(v[3].x - 100, v[3].y), 5 * std::sqrt(2.0f), 1e-3);
    // Collinear points: the joint is the plain side vertex.
    EXPECT_NEAR(v[6].x, 150, 1e-3);
    // Vertices 6 and 7 belong to the fourth point, (150, 100). On this rightward stretch the even
    // one lies half a width below it: 100 − 5 = 95.
    EXPECT_NEAR(v[6].y, 95, 1e-3);
    const auto& uv = strip.uvs();
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(uv[2 * k].x, 0.25f * k, 1e-6) << k;
    // Five points make four segments, each of two triangles with six indices in all.
    EXPECT_EQ(strip.triangles().size(), 4u * 6);
}

TEST_F(ShowWorld, FadingHidesTheLinesAndHidingDuringADrawEndsItWithoutAReport) {
    auto& lines = child("Lines").addComponent<CLineManager>();
    lines.addLine({{0, 0, 0}, {100, 0, 0}});
    lines.addLine({{0, 20, 0}, {100, 20, 0}});
    int faded = 0, drawn = 0;
    lines.SetDelegateShowAllFadeOutEnd([&] { ++faded; });
    lines.SetDelegateShowAllLineEnd([&] { ++drawn; });
    lines.FadeOut(10, 0.1f, 0.03f);
    EXPECT_EQ(faded, 0) << "nothing shown, nothing fades";

    lines.RunAllLine();
    lines.FadeOut(10, 0.1f, 0.03f);
    frames(11);
    EXPECT_EQ(faded, 1);
    EXPECT_FALSE(lines.line(0)->object().activeSelf());

    lines.RunLineAnimation(0);
    frames(3);
    // Three frames in, the line is still growing, as a length of 100 takes twenty steps. The 30
    // frames that follow give a draw that was not stopped time to finish and raise the count.
    lines.ShowLineActiveFalse();
    frames(30);
    EXPECT_EQ(drawn, 1) << "only the draw at once reported";
    EXPECT_TRUE(lines.getLineShowEnd());
}
