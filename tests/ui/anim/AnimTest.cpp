/*
 * Checks frame-stepped animation through a counting subclass, the text of pie shares, and a pie
 * chart driven first by hand and then by its controller. The animation and the controller advance
 * with the world's frames, thirty to the second, so their waits are written as frame counts. The
 * first chart is built by direct calls with no frame in between, which makes its step and vertex
 * counts exact.
 */
#include <vector>

#include "../common/WidgetWorld.h"
#include "engine/ui/Image.h"
#include "ui/anim/Animate.h"
#include "ui/anim/PieChartController.h"
#include "ui/anim/PieChartMesh.h"
#include "ui/text/UIModifiedCharGenerator.h"

using namespace widgettest;

namespace {

/// Counts its steps and pauses; pauses itself after `stopAfter` steps.
class Counting : public UIAnimate::Animate {
public:
    // The default of -1 never matches, because steps is raised to 1 before the first comparison.
    int steps = 0, pauses = 0, resets = 0, stopAfter = -1;
    // The slow-down divides the rate: 30 with a slow-down of 2 gives 15 steps a second.
    void setRate(int fps, float slowDown) {
        mFPS = fps;
        mSlowDownRate = slowDown;
    }

protected:
    void Reset() override { ++resets; }
    void DoPerFrame() override {
        if (++steps == stopAfter) Pause();
    }
    // Passes the pause on through AniCallBack, which is how the callback given to
    // SetAniEndCallBack gets to run.
    void DoOnAniPause() override {
        ++pauses;
        AniCallBack();
    }
};

}  // namespace

using Anim = WidgetWorld;

TEST_F(Anim, FrameAnimationStepsAtItsRateUntilPaused) {
    auto& fast = box("Fast", nullptr, {0, 0}, {1, 1}).addComponent<Counting>();
    auto& slow = box("Slow", nullptr, {0, 0}, {1, 1}).addComponent<Counting>();
    fast.setRate(30, 1);
    slow.setRate(30, 2);  // Half the rate.
    fast.Play();
    slow.Play();
    frames(30);
    // Thirty frames give thirty steps and one at the start; the slower one gets fifteen and one.
    // The tolerance absorbs a frame at either end.
    EXPECT_NEAR(fast.steps, 31, 1);
    EXPECT_NEAR(slow.steps, 16, 1);

    UIAnimate::Animate* ended = nullptr;
    fast.SetAniEndCallBack([&](UIAnimate::Animate* a) { ended = a; });
    fast.Pause();
    fast.Play();  // Before the old task's next step: both go on.
    const int before = fast.steps;
    frames(1);
    EXPECT_EQ(fast.steps - before, 2) << "two tasks step it";
    fast.Pause();
    frames(2);
    EXPECT_EQ(fast.pauses, 2) << "each task calls the pause step once";
    EXPECT_EQ(ended, &fast);

    auto& never = box("Never", nullptr, {0, 0}, {1, 1}).addComponent<Counting>();
    never.setRate(0, 1);
    never.Play();
    frames(3);
    // Neither counter can be negative, so a sum of zero proves that both are zero.
    EXPECT_EQ(never.steps + never.pauses, 0);
    EXPECT_TRUE(never.isPlaying()) << "it reports playing, as when it was made";
}

// A zero decimal is dropped, as in 25%, and so is a zero before the point: 0.005 becomes .5%.
TEST(PieShare, PercentagesWithAtMostOneDecimal) {
    const std::pair<float, const char*> cases[] = {
        {160.0f / 360, "44.4%"}, {115.0f / 360, "31.9%"}, {0.25f, "25%"}, {0.005f, ".5%"}, {1.0f, "100%"}};
    for (auto [fraction, text] : cases) EXPECT_EQ(ui::pieShareText(fraction), text) << fraction;
}

TEST_F(Anim, PieChartSweepsInThirtyNineStepsLabelsLargeSegmentsAndSpins) {
    Object& chart = box("Chart", nullptr, {0, 0}, {400, 400});
    auto& image = chart.addComponent<Image>();
    Object& label = box("Label", nullptr, {0, 0}, {60, 30});
    label.addComponent<UITools::UIModifiedCharGenerator>();
    label.setActive(false);
    Object& sparkle = box("Sparkle", nullptr, {0, 0}, {1, 1});
    auto& mesh = chart.addComponent<ui::PieChartMesh>();
    mesh.configure(image, label, nullptr, &sparkle);

    std::vector<bool> closed;
    // The angles are running ends, so the segments span 160, 115, 73, 6, 4, 2 and 0 degrees. The
    // empty last one closes nothing, hence six closes. Thirty-nine is what ten-degree steps cut
    // short at each end come to: 16 + 12 + 8 + 1 + 1 + 1.
    mesh.SetAngles({160, 275, 348, 354, 358, 360, 360}, {});
    EXPECT_TRUE(sparkle.activeSelf());
    float sweep = 0;
    for (int step = 0; step < 39; ++step) {
        bool c = false;
        sweep = mesh.CreatePieChart(c);
        closed.push_back(c);
    }
    EXPECT_FLOAT_EQ(sweep, 370);
    EXPECT_EQ(std::count(closed.begin(), closed.end(), true), 6);
    EXPECT_TRUE(closed.back()) << "the last step closes the circle";
    EXPECT_EQ(mesh.labelCount(), 3) << "6, 4 and 2 degrees get no label";
    // Three vertices for each step and six more for each closed segment: 117 + 36 = 153.
    EXPECT_EQ(mesh.vertices().size(), 39u * 3 + 6u * 6);
    EXPECT_EQ(image.mesh().indices.size(), mesh.vertices().size()) << "the image draws the chart's triangles";

    // The controller: the closing step of the circle leads to the long wait, then ten seconds of turning.
    Object& other = box("Chart2", nullptr, {0, 0}, {400, 400});
    auto& image2 = other.addComponent<Image>();
    auto& mesh2 = other.addComponent<ui::PieChartMesh>();
    mesh2.configure(image2, label, nullptr, nullptr);
    auto& controller = other.addComponent<ui::PieChartController>();
    controller.configure(mesh2, other.transform());
    // The status is read after 3, 7 and a little over 17 seconds; the two extra frames let the
    // ten-second turn finish.
    frames(3 * 30);
    EXPECT_NE(controller.status(), ui::PieChartController::ePieChartStatus::ROTATE);
    frames(4 * 30);
    EXPECT_EQ(controller.status(), ui::PieChartController::ePieChartStatus::ROTATE);
    frames(10 * 30 + 2);
    EXPECT_EQ(controller.status(), ui::PieChartController::ePieChartStatus::STOP);
    EXPECT_NEAR(std::fmod(other.transform().localEulerAngles().z, 360.0f), 0.0f, 0.01f) << "at rest as it began";
}
