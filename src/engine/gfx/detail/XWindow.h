#pragma once
#include <optional>
#include <string>

#include <glm/glm.hpp>

// What the X server itself says about the game's window. SDL keeps its own record of the window's size, which goes
// stale when nobody answers a request (a full-screen switch with no window manager running); the server's answer
// is the truth. Every call answers none when the window is not an X window (offscreen, Wayland).
namespace engine::gfx::detail {

struct XWindowRect {
    glm::ivec2 position{0};  // Of the window's inside, from the screen's top-left.
    glm::ivec2 size{0};
};

/// `sdlWindow` is an SDL_Window.
std::optional<XWindowRect> xWindowRect(void* sdlWindow);
/// Whether a window manager runs on the window's screen, one that keeps the standard check window (and so answers
/// full-screen requests). One that has exited leaves its mark on the screen but no longer its window.
std::optional<bool> xWindowManagerRunning(void* sdlWindow);

/// While it lives, an X error is kept instead of ending the program, which Xlib's own handler does: a GL driver
/// that cannot make its context (none installed) fails that way inside SDL. One at a time, on the engine thread.
class XErrorTrap {
public:
    XErrorTrap();
    ~XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;
    /// The first error kept, as the server describes it ("BadValue (integer parameter out of range ...)"); empty
    /// when none came.
    std::string first() const;

private:
    void* m_previous = nullptr;  // The handler to put back.
};

}  // namespace engine::gfx::detail
