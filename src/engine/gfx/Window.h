#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/gfx/Renderer.h"
#include "engine/gfx/ScreenMapping.h"

union SDL_Event;

namespace engine::gfx {

struct WindowOptions {
    std::string title = "Marlowen";
    glm::ivec2 size{1280, 720};  // Window points.
    bool fullscreen = false;
    bool vsync = false;  // The frame loop paces itself at 30 frames a second.
};

/// The game's window with its OpenGL ES 3 context and the renderer. One at a time. Under SDL_VIDEODRIVER=offscreen
/// it is a real context without a display, for tests and the drive tool. It publishes the screen mapping
/// (`screen::current`) when it opens and whenever its drawable size changes. On X the size is the one the X server
/// gives, not SDL's record of it; where no window manager runs, full screen moves and resizes the window over its
/// display itself, and leaving it puts the window back where and as large as it was.
class Window {
public:
    /// Opens the window; null, with one line in `error` saying what is missing (display, GL context), on failure.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles what belongs to the window: size changes, F11 (full screen on and off) and close requests.
    /// Returns whether the event was the window's alone.
    bool handleEvent(const SDL_Event& event);
    bool closeRequested() const { return m_closeRequested; }
    void requestClose() { m_closeRequested = true; }

    bool fullscreen() const { return m_fullscreen; }
    void setFullscreen(bool on);
    void toggleFullscreen() { setFullscreen(!m_fullscreen); }
    /// Resizes the window (in points) and publishes the new mapping.
    void setSize(glm::ivec2 points);

    const ScreenMapping& mapping() const { return m_mapping; }
    Renderer& renderer() { return *m_renderer; }
    /// Shows the frame drawn. Read the screen's pixels before this: the next frame's buffer starts undefined.
    void present();

private:
    Window() = default;
    void refreshMapping();
    void rememberWindowedPlace();
    bool coverDisplay(bool on);

    void* m_window = nullptr;   // SDL_Window
    void* m_context = nullptr;  // SDL_GLContext
    std::unique_ptr<Renderer> m_renderer;
    ScreenMapping m_mapping;
    bool m_fullscreen = false;
    bool m_coveredByHand = false;  // Full screen made by coverDisplay, not by a window manager.
    glm::ivec2 m_windowedPosition{0};
    glm::ivec2 m_windowedSize{0};
    bool m_closeRequested = false;
};

}  // namespace engine::gfx
