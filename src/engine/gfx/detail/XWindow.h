#pragma once
#include <optional>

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

}  // namespace engine::gfx::detail
