/*
 * Checks the coordinate arithmetic of ScreenMapping and CameraView from plain sizes, with no
 * window or renderer. ScreenMapping links three spaces: window points with y down from the
 * top-left, screen pixels with y up from the bottom-left, and canvas units with y up from the
 * centre. CameraView takes world points to screen pixels plus a depth, and back. Fixed corners and
 * centres pin the values down, while round trips show that each pair of conversions is inverse.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/gfx/CameraView.h"
#include "engine/gfx/ScreenMapping.h"

using namespace engine::gfx;

namespace {

void expectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

}  // namespace

// The scale is the smaller of width / 1280 and height / 720, so the canvas never gets smaller than
// 1280 x 720. For 1024 x 768 that is min(0.8, 1.067) = 0.8, giving 1280 x 960; for 2520 x 1080 it
// is 1.5, giving 1680 x 720.
TEST(ScreenMapping, CanvasHoldsTheReferenceAtEveryAspect) {
    struct Case {
        const char* name;
        // Points and pixels differ on the high-DPI row only; there the canvas must follow the
        // pixels' aspect and ignore the doubling.
        glm::ivec2 points, pixels;
        glm::vec2 canvas;
        glm::vec2 topLeftCanvas;
    };
    const Case cases[] = {
        {"16:9", {1280, 720}, {1280, 720}, {1280, 720}, {-640, 360}},
        {"16:9 small", {640, 360}, {640, 360}, {1280, 720}, {-640, 360}},
        {"4:3", {1024, 768}, {1024, 768}, {1280, 960}, {-640, 480}},
        {"21:9", {2520, 1080}, {2520, 1080}, {1680, 720}, {-840, 360}},
        {"high-DPI 16:9", {640, 360}, {1280, 720}, {1280, 720}, {-640, 360}},
    };
    for (const Case& c : cases) {
        const ScreenMapping m(c.points, c.pixels);
        expectNear(m.canvasSize(), c.canvas, c.name);
        expectNear(m.windowToCanvas({0, 0}), c.topLeftCanvas, c.name);
        expectNear(m.windowToCanvas(glm::vec2(c.points) * 0.5f), {0, 0}, c.name);
        // On the high-DPI row, point (10, 20) is pixel (20, 720 - 40) = (20, 680) on the way.
        expectNear(m.screenToWindow(m.windowToScreen({10, 20})), {10, 20}, c.name);
        expectNear(m.screenToCanvas(m.canvasToScreen({123, -45})), {123, -45}, c.name);
    }
}

TEST(ScreenMapping, HighDpiPointsScaleToPixels) {
    const ScreenMapping m({640, 360}, {1280, 720});
    expectNear(m.windowToScreen({0, 0}), {0, 720}, "top-left is the top row");
    expectNear(m.windowToScreen({640, 360}), {1280, 0}, "bottom-right");
    // 1280 canvas units over 1280 pixels: the ratio counts pixels, not the 640 points.
    EXPECT_FLOAT_EQ(m.unitsPerPixel(), 1.0f);
    EXPECT_FLOAT_EQ(ScreenMapping({1024, 768}, {1024, 768}).pixelsPerUnit(), 0.8f) << "4:3 follows the width";
    EXPECT_FLOAT_EQ(ScreenMapping({2520, 1080}, {2520, 1080}).pixelsPerUnit(), 1.5f) << "21:9 follows the height";
}

TEST(Camera, OrthographicWidensOnlyBelowSixteenByNine) {
    EXPECT_FLOAT_EQ(widenedOrthographicSize(5, 16.0f / 9.0f), 5);
    EXPECT_FLOAT_EQ(widenedOrthographicSize(5, 21.0f / 9.0f), 5);
    // A 4:3 screen needs a half height of 5 * 1.333 = 6.667 to keep the 16:9 width; wider screens
    // keep 5 and simply show more at the sides.
    EXPECT_FLOAT_EQ(widenedOrthographicSize(5, 4.0f / 3.0f), 5 * (16.0f / 9.0f) / (4.0f / 3.0f));

    // The right edge of the designed view stays at the right edge of a 4:3 screen.
    CameraView camera;
    camera.widenNarrowScreens = true;
    // With a half height of 5 this is 8.889 units. On 1024 x 768 the widened view has 57.6 pixels
    // per unit, which puts the edge at 512 + 512 = 1024; without widening it has 76.8, and the
    // edge lands near 1195, off the screen.
    const float designedHalfWidth = kOrthographicSize * kReferenceAspect;
    EXPECT_NEAR(camera.worldToScreen({designedHalfWidth, 0, 0}, {1024, 768}).x, 1024, 1e-2);
    camera.widenNarrowScreens = false;
    EXPECT_GT(camera.worldToScreen({designedHalfWidth, 0, 0}, {1024, 768}).x, 1024);
}

TEST(Camera, DefaultShowsSeventyTwoReferencePixelsPerUnit) {
    const CameraView camera;
    const glm::vec3 centre = camera.worldToScreen({0, 0, 0}, {1280, 720});
    const glm::vec3 oneRight = camera.worldToScreen({1, 1, 0}, {1280, 720});
    EXPECT_NEAR(centre.x, 640, 1e-3);
    EXPECT_NEAR(centre.y, 360, 1e-3);
    // 720 pixels over a view 10 units high give 72 per unit on both axes, with screen y growing
    // upwards like world y.
    EXPECT_NEAR(oneRight.x - centre.x, kPixelsPerUnit, 1e-3);
    EXPECT_NEAR(oneRight.y - centre.y, kPixelsPerUnit, 1e-3);
    EXPECT_NEAR(centre.z, 10, 1e-4) << "depth is the distance in front of the camera";
}

TEST(Camera, ScreenAndWorldRoundTrip) {
    CameraView ortho;
    ortho.position = {3, -2, -10};
    CameraView perspective;
    perspective.projection = Projection::Perspective;
    perspective.position = {0, 4, -12};
    perspective.rotation = glm::angleAxis(glm::radians(20.0f), glm::vec3(1, 0, 0));
    perspective.viewport = {{0.25f, 0}, {1, 1}};
    for (const CameraView* camera : {&ortho, &perspective}) {
        // The points lie at different distances, so the way back works only if the screen point's
        // z carries the depth.
        for (glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(2.5f, -1, 3), glm::vec3(-4, 2, 8)}) {
            const glm::vec3 screen = camera->worldToScreen(world, {1280, 720});
            const glm::vec3 back = camera->screenToWorld(screen, {1280, 720});
            EXPECT_TRUE(glm::all(glm::epsilonEqual(back, world, 1e-3f)))
                << back.x << "," << back.y << "," << back.z << " for " << world.x << "," << world.y << "," << world.z;
        }
    }
    // Farther points of a perspective camera crowd towards the centre.
    const glm::vec3 nearEdge = perspective.worldToScreen({3, 0, 0}, {1280, 720});
    const glm::vec3 farEdge = perspective.worldToScreen({3, 0, 30}, {1280, 720});
    // The viewport starts at a quarter of 1280, so it spans pixels 320 to 1280 and its centre is
    // 800. Screen positions count from the whole screen's edge, not the viewport's.
    const float centreX = 320 + 960 / 2.0f;
    EXPECT_LT(std::abs(farEdge.x - centreX), std::abs(nearEdge.x - centreX));
}
