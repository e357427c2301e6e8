#include <gtest/gtest.h>

#include <cstdlib>

#include "XServer.h"
#include "engine/gfx/Window.h"

// A real X display whose GL driver cannot be loaded (as with the DRI drivers not installed): the window answers
// with its one line, where the driver's X error used to end the program in Xlib's own handler.
TEST(NoGlDriver, IsTheWindowsLineNotAnXError) {
    windowtest::XServer x({640, 480});
    ASSERT_TRUE(x.error().empty()) << x.error();
    setenv("DISPLAY", x.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("LIBGL_DRIVERS_PATH", "/nonexistent", 1);
    std::string error;
    auto window = engine::gfx::Window::open({}, &error);
    unsetenv("LIBGL_DRIVERS_PATH");
    EXPECT_FALSE(window);
    EXPECT_EQ(error.rfind("no OpenGL ES 3 context: ", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}
