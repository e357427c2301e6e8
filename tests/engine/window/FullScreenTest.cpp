#include <SDL.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "XServer.h"
#include "engine/app/PlatformInput.h"
#include "engine/gfx/CameraView.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Window.h"
#include "engine/ui/Input.h"

using namespace engine;
using namespace engine::gfx;
using windowtest::pollUntil;
using windowtest::XServer;

namespace {

constexpr unsigned kGreen = 0x00ff00, kRed = 0xff0000;

struct Screen {
    const char* name;
    glm::ivec2 size;
    bool startFullScreen;
};

class FullScreen : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_x.error().empty()) << m_x.error();
        setenv("DISPLAY", m_x.name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        std::string error;
        m_window = Window::open({.fullscreen = GetParam().startFullScreen}, &error);
        ASSERT_TRUE(m_window) << error;
        ASSERT_TRUE(pollUntil([&] { return m_x.shownWindow().has_value(); }, [&] { pump(); }));
    }
    void TearDown() override {
        m_window.reset();
        Input::reset();
    }

    // Hands the window its events and the input the rest, as the app loop does.
    void pump() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (!m_window->handleEvent(event)) feedInput(event, m_window->mapping());
        }
    }
    void pressF11() {
        const bool before = m_window->fullscreen();
        m_x.pressKey(XK_F11);
        ASSERT_TRUE(pollUntil([&] { return m_window->fullscreen() != before; }, [&] { pump(); }));
    }

    // Draws a green pixel in the screen's top-right corner and a red one in its bottom-left, through the canvas
    // camera, and shows the frame.
    void drawCorners() {
        const ScreenMapping& mapping = m_window->mapping();
        const glm::vec2 half = mapping.canvasSize() * 0.5f;
        const float pixel = mapping.unitsPerPixel();
        DrawList list;
        list.addQuad({}, {}, makeQuad({half - pixel, half}, {{0, 0}, {1, 1}}, {0, 1, 0, 1}));
        list.addQuad({}, {}, makeQuad({-half, -half + pixel}, {{0, 0}, {1, 1}}, {1, 0, 0, 1}));
        Renderer& renderer = m_window->renderer();
        renderer.beginFrame();
        renderer.render(list, CameraView::forCanvas(mapping));
        m_window->present();
    }
    // The picture fills the window's rectangle at one pixel to one: each corner pixel is where it was drawn, and
    // its neighbours inside are not.
    void expectPictureFills(XServer::Rect shown) {
        SCOPED_TRACE(testing::Message() << "picture over " << shown.size.x << "x" << shown.size.y);
        drawCorners();
        const glm::ivec2 topRight = shown.position + glm::ivec2(shown.size.x - 1, 0);
        const glm::ivec2 bottomLeft = shown.position + glm::ivec2(0, shown.size.y - 1);
        // The frame reaches the server once the game's connection is flushed, as its next poll of events does.
        EXPECT_TRUE(pollUntil([&] { return m_x.pixel(topRight) == kGreen; }, [&] { pump(); })) << "top-right";
        EXPECT_NE(m_x.pixel(topRight - glm::ivec2(1, 0)), kGreen);
        EXPECT_NE(m_x.pixel(topRight + glm::ivec2(0, 1)), kGreen);
        EXPECT_EQ(m_x.pixel(bottomLeft), kRed) << "bottom-left";
        EXPECT_NE(m_x.pixel(bottomLeft + glm::ivec2(1, 0)), kRed);
    }
    // A click at the screen point under a canvas point reaches the input there.
    void expectClickLands(XServer::Rect shown, glm::vec2 canvas) {
        const ScreenMapping expected(shown.size, shown.size);
        const glm::vec2 onScreen = expected.screenToWindow(expected.canvasToScreen(canvas));
        Input::beginFrame();
        m_x.click(shown.position + glm::ivec2(glm::floor(onScreen)));
        ASSERT_TRUE(pollUntil(
            [&] {
                Input::beginFrame();
                return Input::pointerUp();
            },
            [&] { pump(); }));
        const glm::vec2 landed = m_window->mapping().screenToCanvas(Input::pointerPosition());
        EXPECT_NEAR(landed.x, canvas.x, expected.unitsPerPixel());
        EXPECT_NEAR(landed.y, canvas.y, expected.unitsPerPixel());
    }

    XServer m_x{GetParam().size};
    std::unique_ptr<Window> m_window;
};

// The game's window on a screen with no window manager: F11 covers the whole screen with a sharp picture that takes
// clicks where they land, and F11 again gives the window back where and as large as it was.
TEST_P(FullScreen, F11CoversTheScreenAndGivesTheWindowBack) {
    const glm::ivec2 screen = GetParam().size;
    const XServer::Rect whole{{0, 0}, screen};
    const XServer::Rect windowed{(screen - glm::ivec2(1280, 720)) / 2, {1280, 720}};
    if (GetParam().startFullScreen) {
        EXPECT_EQ(m_x.shownWindow(), whole);
        pressF11();
    }
    m_x.movePointer(windowed.position + windowed.size / 2);
    ASSERT_EQ(m_x.shownWindow(), windowed);
    EXPECT_EQ(m_window->mapping().pixelSize(), windowed.size);
    expectPictureFills(windowed);

    pressF11();
    ASSERT_TRUE(m_window->fullscreen());
    EXPECT_EQ(m_x.shownWindow(), whole);
    EXPECT_EQ(m_window->mapping().pixelSize(), screen) << "the drawing follows the window the server shows";
    EXPECT_EQ(screen::current().pixelSize(), screen);
    expectPictureFills(whole);
    expectClickLands(whole, {500, -300});

    pressF11();
    EXPECT_FALSE(m_window->fullscreen());
    EXPECT_EQ(m_x.shownWindow(), windowed);
    EXPECT_EQ(m_window->mapping().pixelSize(), windowed.size);
    expectPictureFills(windowed);
    expectClickLands(windowed, {-400, 200});
}

INSTANTIATE_TEST_SUITE_P(Screens, FullScreen,
                         ::testing::Values(Screen{"FourByThree", {1600, 1200}, false},
                                           Screen{"SixteenByNine", {1920, 1080}, false},
                                           Screen{"TwentyOneByNine", {2560, 1080}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
