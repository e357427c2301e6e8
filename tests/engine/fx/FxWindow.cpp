/*
 * Keeps the one window that the drawing tests share: window() opens it on the first call, and a
 * global test environment closes it once all tests have run.
 */
#include "FxFixture.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fxtest {
namespace {

std::unique_ptr<engine::gfx::Window>& windowSlot() {
    static std::unique_ptr<engine::gfx::Window> w;
    return w;
}

// Closes the window before static destruction, while GL can still be called.
class CloseWindow : public ::testing::Environment {
public:
    void TearDown() override { windowSlot().reset(); }
};
const auto* const g_close = ::testing::AddGlobalTestEnvironment(new CloseWindow);

}  // namespace

gfx::Window& window() {
    std::unique_ptr<engine::gfx::Window>& w = windowSlot();
    if (!w) {
        // The final 0 keeps a driver that is already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        w = gfx::Window::open({}, &error);
        if (!w) {
            std::fprintf(stderr, "fx drawing tests need a GL context: %s\n", error.c_str());
            std::exit(1);
        }
    }
    return *w;
}

}  // namespace fxtest
