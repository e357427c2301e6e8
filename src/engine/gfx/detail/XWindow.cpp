#include "engine/gfx/detail/XWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>
#include <string>

namespace engine::gfx::detail {
namespace {

struct XHandles {
    Display* display = nullptr;
    ::Window window = 0;
};

std::optional<XHandles> handles(void* sdlWindow) {
    // Asked of another driver, SDL would set its error text, which lives until SDL_Quit (which the game never calls).
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return std::nullopt;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!sdlWindow || !SDL_GetWindowWMInfo(static_cast<SDL_Window*>(sdlWindow), &info)) return std::nullopt;
    if (info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) return std::nullopt;
    return XHandles{info.info.x11.display, info.info.x11.window};
}

// The window named by `property` on `window`, or 0.
::Window windowProperty(Display* display, ::Window window, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    ::Window named = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
            Success &&
        data && type == XA_WINDOW && format == 32 && count == 1) {
        named = *reinterpret_cast<::Window*>(data);
    }
    if (data) XFree(data);
    return named;
}

int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

std::string g_firstTrapped;  // Of the XErrorTrap alive.

int keepError(Display* display, XErrorEvent* error) {
    if (!g_firstTrapped.empty()) return 0;
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    g_firstTrapped = text[0] ? text : "X error " + std::to_string(int(error->error_code));
    return 0;
}

}  // namespace

std::optional<XWindowRect> xWindowRect(void* sdlWindow) {
    auto x = handles(sdlWindow);
    if (!x) return std::nullopt;
    ::Window root = 0, child = 0;
    int left = 0, top = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(x->display, x->window, &root, &left, &top, &width, &height, &border, &depth)) return std::nullopt;
    // The geometry's place is within the parent, which a window manager's frame makes its own.
    if (!XTranslateCoordinates(x->display, x->window, root, 0, 0, &left, &top, &child)) return std::nullopt;
    return XWindowRect{{left, top}, {int(width), int(height)}};
}

std::optional<bool> xWindowManagerRunning(void* sdlWindow) {
    auto x = handles(sdlWindow);
    if (!x) return std::nullopt;
    const Atom check = XInternAtom(x->display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    const ::Window root = DefaultRootWindow(x->display);
    const ::Window mark = windowProperty(x->display, root, check);
    if (!mark) return false;
    // The window the mark names may be gone with its manager: asking it then is an X error, which must not end us.
    XSync(x->display, False);
    auto* previous = XSetErrorHandler(ignoreError);
    const ::Window self = windowProperty(x->display, mark, check);
    XSync(x->display, False);
    XSetErrorHandler(previous);
    return self == mark;
}

XErrorTrap::XErrorTrap() {
    g_firstTrapped.clear();
    m_previous = reinterpret_cast<void*>(XSetErrorHandler(keepError));
}

XErrorTrap::~XErrorTrap() {
    XSetErrorHandler(reinterpret_cast<int (*)(Display*, XErrorEvent*)>(m_previous));
}

std::string XErrorTrap::first() const {
    return g_firstTrapped;
}

}  // namespace engine::gfx::detail
