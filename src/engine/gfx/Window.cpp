#include "engine/gfx/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/detail/GlResources.h"
#include "engine/gfx/detail/XWindow.h"
#include "engine/platform/System.h"

namespace engine::gfx {
namespace {

SDL_Window* sdl(void* w) {
    return static_cast<SDL_Window*>(w);
}

// Keeps every library loaded so far (the GL driver among them) mapped until exit. SDL unloads the driver when video
// closes; the leak checker then cannot name the driver's own never-freed allocations, and so cannot suppress them.
void pinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) -> int {
            if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

constexpr const char* kNoDisplay =
    "no display: set DISPLAY or WAYLAND_DISPLAY (SDL_VIDEODRIVER=offscreen draws unseen)";

bool named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

std::string cannotOpenX() {
    return fmt::format("no display: cannot open the X display \"{}\" named by DISPLAY (is its server running?)",
                       std::getenv("DISPLAY"));
}

// A Wayland display was named (perhaps an X one too) and none answered.
std::string cannotOpenNamed() {
    if (!named("DISPLAY")) {
        // A display named by a bare name is a socket in XDG_RUNTIME_DIR, which must then be a full path.
        const char* folder = std::getenv("XDG_RUNTIME_DIR");
        const bool noFolder = std::getenv("WAYLAND_DISPLAY")[0] != '/' && (!folder || folder[0] != '/');
        return fmt::format("no display: cannot open the Wayland display \"{}\" named by WAYLAND_DISPLAY ({})",
                           std::getenv("WAYLAND_DISPLAY"),
                           noFolder ? "XDG_RUNTIME_DIR, the folder of its socket, is not set to a full path"
                                    : "is its compositor running?");
    }
    return fmt::format(
        "no display: neither DISPLAY \"{}\" nor WAYLAND_DISPLAY \"{}\" opens (is a display server "
        "running?)",
        std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
}

// While the display systems are probed, the Wayland client library keeps its reasons to itself (a display named
// where XDG_RUNTIME_DIR is not set is one line of its own before the caller's). Its messages cannot be silenced
// for a while and then given back their old way, so from the first probe on they pass through here and go to
// standard error as before, except during a probe.
std::atomic<bool> g_waylandQuiet{false};

void waylandMessage(const char* format, va_list arguments) {
    if (!g_waylandQuiet) std::vfprintf(stderr, format, arguments);
}

class QuietWaylandProbe {
public:
    QuietWaylandProbe() {
        static const bool handled = [] {
            // The library SDL itself would load for the probe; without it there is no Wayland to probe.
            void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL);
            using SetHandler = void (*)(void (*)(const char*, va_list));
            auto set = library ? reinterpret_cast<SetHandler>(dlsym(library, "wl_log_set_handler_client")) : nullptr;
            if (set) set(waylandMessage);
            return set != nullptr;
        }();
        if (handled) g_waylandQuiet = true;
    }
    ~QuietWaylandProbe() { g_waylandQuiet = false; }
    QuietWaylandProbe(const QuietWaylandProbe&) = delete;
    QuietWaylandProbe& operator=(const QuietWaylandProbe&) = delete;
};

// SDL falls back to drawing unseen when no display answers; only a deliberate choice of that driver may run so.
bool unseenByChoice() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && std::strcmp(asked, driver) == 0;
}

// While the window and its context are made, the GL libraries keep their own reasons to themselves (a missing
// driver is a few lines of the loader's and then an X error, which would end the program), so that the one line
// the caller prints says what failed. A level asked for in the environment stays.
class QuietGlStart {
public:
    QuietGlStart() { platform::quietLibraryLogs(); }
    QuietGlStart(const QuietGlStart&) = delete;
    QuietGlStart& operator=(const QuietGlStart&) = delete;
    /// The X error that stood for the failure, if one came: SDL's own reason is then only its next symptom.
    std::string reason(const char* sdlError) const {
        const std::string x = m_xErrors.first();
        return x.empty() ? std::string(sdlError) : fmt::format("{} (the X server answered: {})", sdlError, x);
    }

private:
    detail::XErrorTrap m_xErrors;
};

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<Window> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (detail::contextAlive()) return fail("a window is already open");
    // Without a display named, probing the display systems only adds their own complaints to the one line.
    if (!named("SDL_VIDEODRIVER") && !named("DISPLAY") && !named("WAYLAND_DISPLAY")) return fail(kNoDisplay);
    // With only an X display named, X is the one to try: the Wayland probe would add a complaint of its own, and
    // what the player needs to hear is that this display did not open.
    const bool xAlone = !named("SDL_VIDEODRIVER") && !named("WAYLAND_DISPLAY");
    if (xAlone) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    const bool started = [] {
        const QuietWaylandProbe quiet;
        return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }();
    if (xAlone) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started && xAlone) return fail(cannotOpenX());
    if (!started) return fail(fmt::format("no display: {}", SDL_GetError()));
    if (!unseenByChoice()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail(named("DISPLAY") || named("WAYLAND_DISPLAY") ? cannotOpenNamed() : kNoDisplay);
    }
    std::unique_ptr<Window> window(new Window);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Full screen comes after the window is open, once it is known who will make it so.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    {
        const QuietGlStart quiet;
        window->m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            options.size.x, options.size.y, flags);
        if (!window->m_window) {
            const std::string why = quiet.reason(SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return fail(fmt::format("no OpenGL ES 3 context: {}", why));
        }
        window->m_context = SDL_GL_CreateContext(sdl(window->m_window));
        if (!window->m_context) return fail(fmt::format("no OpenGL ES 3 context: {}", quiet.reason(SDL_GetError())));
    }
    SDL_GL_MakeCurrent(sdl(window->m_window), window->m_context);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    detail::setContextAlive(true);
    pinLoadedLibraries();
    window->m_renderer = std::make_unique<Renderer>();
    window->refreshMapping();
    if (options.fullscreen) window->setFullscreen(true);
    base::log::info("drawing with {} ({})", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                    reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return window;
}

Window::~Window() {
    if (m_context) {
        m_renderer.reset();
        RenderTexture::clearTemporaryPool();
        detail::drainReleases();
        Texture::forgetAllGpu();
        Shader::forgetAllGpu();
        detail::setContextAlive(false);
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
    }
    if (m_window) {
        SDL_DestroyWindow(sdl(m_window));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool Window::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            m_closeRequested = true;
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) m_closeRequested = true;
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED)
                refreshMapping();
            return true;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym != SDLK_F11 || event.key.repeat) return false;
            toggleFullscreen();
            return true;
        default:
            return false;
    }
}

void Window::setFullscreen(bool on) {
    if (on == m_fullscreen) return;
    if (on) rememberWindowedPlace();
    // SDL's full screen is a request to the window manager. With none running nobody answers it: the window would
    // keep its size while SDL reports the display's, and leaving would not bring the old size back.
    const bool byHand = on ? detail::xWindowManagerRunning(m_window) == false : m_coveredByHand;
    if (byHand) {
        if (!coverDisplay(on)) return;
    } else if (SDL_SetWindowFullscreen(sdl(m_window), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        base::log::warn("cannot switch full screen {}: {}", on ? "on" : "off", SDL_GetError());
        return;
    }
    m_coveredByHand = on && byHand;
    m_fullscreen = on;
    refreshMapping();
}

void Window::rememberWindowedPlace() {
    if (auto real = detail::xWindowRect(m_window)) {
        m_windowedPosition = real->position;
        m_windowedSize = real->size;
        return;
    }
    SDL_GetWindowPosition(sdl(m_window), &m_windowedPosition.x, &m_windowedPosition.y);
    SDL_GetWindowSize(sdl(m_window), &m_windowedSize.x, &m_windowedSize.y);
}

bool Window::coverDisplay(bool on) {
    SDL_Window* window = sdl(m_window);
    if (!on) {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, m_windowedSize.x, m_windowedSize.y);
        SDL_SetWindowPosition(window, m_windowedPosition.x, m_windowedPosition.y);
        return true;
    }
    SDL_Rect bounds{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) {
        base::log::warn("cannot switch full screen on: {}", SDL_GetError());
        return false;
    }
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
    SDL_SetWindowSize(window, bounds.w, bounds.h);
    SDL_RaiseWindow(window);
    return true;
}

void Window::setSize(glm::ivec2 points) {
    SDL_SetWindowSize(sdl(m_window), std::max(points.x, 1), std::max(points.y, 1));
    refreshMapping();
}

void Window::refreshMapping() {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(sdl(m_window), &w, &h);
    SDL_GL_GetDrawableSize(sdl(m_window), &pw, &ph);
    // SDL's record of the size is what it asked for; on X the server's answer is what the picture fills (and there
    // points are pixels).
    if (auto real = detail::xWindowRect(m_window)) {
        w = pw = real->size.x;
        h = ph = real->size.y;
    }
    m_mapping = ScreenMapping({w, h}, {pw, ph});
    screen::publish(m_mapping);
}

void Window::present() {
    const auto start = std::chrono::steady_clock::now();
    SDL_GL_SwapWindow(sdl(m_window));
    renderer().countGlTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

}  // namespace engine::gfx
