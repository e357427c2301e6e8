#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "GfxFixture.h"

using namespace gfxtest;

TEST(WindowDeathTest, MissingDisplayIsOneLineNotACrash) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
            std::string error;
            auto w = Window::open({}, &error);
            fprintf(stderr, "%s\n", error.c_str());
            std::exit(w ? 0 : 3);
        },
        ::testing::ExitedWithCode(3), "no display");
    // Nothing names a display: the one line comes before any display system is probed (and adds its own complaint).
    EXPECT_EXIT(
        {
            unsetenv("SDL_VIDEODRIVER");
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            std::string error;
            auto w = Window::open({}, &error);
            fprintf(stderr, "%s\n", error.c_str());
            std::exit(w ? 0 : 3);
        },
        ::testing::ExitedWithCode(3), "^no display: set DISPLAY or WAYLAND_DISPLAY [^\n]*\n$");
    // An X display named where no server listens: the line names it, and no other display system is tried (whose
    // complaint, with no XDG_RUNTIME_DIR, would come first).
    EXPECT_EXIT(
        {
            unsetenv("SDL_VIDEODRIVER");
            unsetenv("WAYLAND_DISPLAY");
            unsetenv("XDG_RUNTIME_DIR");
            setenv("DISPLAY", ":4093", 1);
            std::string error;
            auto w = Window::open({}, &error);
            fprintf(stderr, "%s\n", error.c_str());
            fflush(stderr);
            // Without exit handlers: under the leak checker they would add its note on the session bus library
            // that SDL's X11 video loaded, which is not the game's line.
            _exit(w ? 0 : 3);
        },
        ::testing::ExitedWithCode(3), "^no display: cannot open the X display \":4093\" [^\n]*\n$");
    // A Wayland display named where no compositor listens: the line names it and why, and the Wayland library's
    // own complaint (with no XDG_RUNTIME_DIR, where its socket would be) stays unsaid.
    const std::string runtime = std::filesystem::temp_directory_path().string();  // no socket of that name there
    struct Case {
        const char* runtimeDir;  // null: unset
        const char* why;
    };
    for (const Case c : {Case{nullptr, "XDG_RUNTIME_DIR, the folder of its socket, is not set to a full path"},
                         Case{runtime.c_str(), "is its compositor running\\?"}}) {
        EXPECT_EXIT(
            {
                unsetenv("SDL_VIDEODRIVER");
                unsetenv("DISPLAY");
                setenv("WAYLAND_DISPLAY", "wayland-4093", 1);
                if (c.runtimeDir)
                    setenv("XDG_RUNTIME_DIR", c.runtimeDir, 1);
                else
                    unsetenv("XDG_RUNTIME_DIR");
                std::string error;
                auto w = Window::open({}, &error);
                fprintf(stderr, "%s\n", error.c_str());
                fflush(stderr);
                _exit(w ? 0 : 3);
            },
            ::testing::ExitedWithCode(3),
            "^no display: cannot open the Wayland display \"wayland-4093\" named by WAYLAND_DISPLAY \\(" +
                std::string(c.why) + "\\)\n$");
    }
}

TEST(Window, ResizePublishesTheMappingAndCamerasFollow) {
    Window& w = window();
    int changes = 0;
    base::Lifetime owner;
    screen::changed().add({owner, [&] { ++changes; }});
    // 4:3 within the opening size: the offscreen driver keeps the surface it was opened with.
    w.setSize({960, 720});
    EXPECT_EQ(screen::current().pixelSize(), glm::ivec2(960, 720));
    EXPECT_EQ(screen::current().canvasSize(), glm::vec2(1280, 960));
    EXPECT_EQ(changes, 1);

    // At 4:3 the default camera still shows the designed width: a sprite at its right edge touches the screen edge.
    Renderer& r = w.renderer();
    r.beginFrame();
    const float edge = kOrthographicSize * kReferenceAspect;
    DrawList list;
    list.addQuad({}, {}, makeQuad({{edge - 0.5f, -0.5f}, {edge, 0.5f}}, {{0, 0}, {1, 1}}));
    CameraView camera;
    camera.widenNarrowScreens = true;
    r.render(list, camera);
    Image image = r.readPixels();
    EXPECT_EQ(image.at(959, 360), Color32(255, 255, 255, 255));
    EXPECT_EQ(image.at(959 - 35, 360), Color32(0, 0, 0, 255)) << "half a unit is 27 pixels wide at 960";

    // The canvas camera maps canvas units to the full screen.
    DrawList ui;
    ui.addQuad({}, {}, makeQuad({{-640, 470}, {-630, 480}}, {{0, 0}, {1, 1}}, {0, 1, 0, 1}));
    r.render(ui, CameraView::forCanvas(screen::current()));
    image = r.readPixels();
    EXPECT_EQ(image.at(2, 2), Color32(0, 255, 0, 255)) << "canvas top-left is the screen's top-left";
    w.present();

    w.setSize({1280, 720});
    EXPECT_EQ(changes, 2);
}

TEST(Window, F11TogglesFullScreenAndCloseIsRequested) {
    Window& w = window();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    const bool before = w.fullscreen();
    EXPECT_TRUE(w.handleEvent(key));
    EXPECT_NE(w.fullscreen(), before);
    EXPECT_TRUE(w.handleEvent(key));
    EXPECT_EQ(w.fullscreen(), before);
    key.key.keysym.sym = SDLK_a;
    EXPECT_FALSE(w.handleEvent(key)) << "other keys are for the input code";

    EXPECT_FALSE(w.closeRequested());
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    w.handleEvent(close);
    EXPECT_TRUE(w.closeRequested());
}
