/*
 * Runs a private Xvfb process and acts on its display as an ordinary X client. The constructor
 * starts the process, learns the display number through a pipe and connects; it stops at the first
 * failure and leaves the reason in m_error. The other methods use m_display without checking it,
 * so a caller has to find error() empty first. Input methods end in a sync, so the server has
 * handled the fake events on return, but the program under test sees them when it next reads its
 * own events. That is why pollUntil alternates a condition with a caller's pump.
 */
#include "XServer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

extern char** environ;

namespace windowtest {
namespace {

constexpr int kStartMilliseconds = 10'000;  // A loaded machine can be slow to bring a server up.

// Reads the display number the server writes once it listens; empty when it did not.
std::string readDisplayNumber(int fd) {
    std::string text;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartMilliseconds);
    // One read may bring just part of the number, so text gathers until the newline. The deadline
    // is fixed before the loop, and each pass waits for the time that is left of it.
    while (text.find('\n') == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, int(left)) <= 0) return {};
        char buffer[32];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // Zero means that the write end is closed, as when the server exits early. This shows
        // because the constructor closes its own copy of that end before it reads.
        if (n <= 0) return {};
        text.append(buffer, size_t(n));
    }
    return text.substr(0, text.find('\n'));
}

}  // namespace

XServer::XServer(glm::ivec2 screen) {
    int pipeFds[2];
    // Both ends close on exec, so the child keeps just the descriptor that the dup2 action below
    // hands on under the same number, which is the number given to -displayfd.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        m_error = "no pipe";
        return;
    }
    const std::string fd = std::to_string(pipeFds[1]);
    const std::string size = std::to_string(screen.x) + "x" + std::to_string(screen.y) + "x24";
    std::vector<const char*> argv = {"Xvfb",       "-displayfd", fd.c_str(), "-screen",  "0",
                                     size.c_str(), "-nolisten",  "tcp",      "-noreset", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The server writes its number to the pipe's end it inherits; its own talk goes nowhere.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], pipeFds[1]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        // The pid is not defined after a failed spawn. Setting it back to -1 keeps the destructor
        // from signalling an unrelated process.
        m_pid = -1;
        ::close(pipeFds[0]);
        m_error = "cannot start Xvfb (install the package xvfb)";
        return;
    }
    const std::string number = readDisplayNumber(pipeFds[0]);
    ::close(pipeFds[0]);
    if (number.empty()) {
        m_error = "Xvfb named no display";
        return;
    }
    m_name = ":" + number;
    m_display = XOpenDisplay(m_name.c_str());
    if (!m_display) m_error = "cannot open " + m_name;
}

// The connection closes before the server is ended, since Xlib's default handler exits the program
// when a connection breaks under it. Waiting for the child leaves no zombie behind.
XServer::~XServer() {
    if (m_display) XCloseDisplay(m_display);
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
}

void XServer::sync() {
    XSync(m_display, False);
}

std::optional<XServer::Rect> XServer::shownWindow() {
    const ::Window root = DefaultRootWindow(m_display);
    ::Window rootOut = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    std::optional<Rect> shown;
    if (!XQueryTree(m_display, root, &rootOut, &parent, &children, &count)) return shown;
    // XQueryTree lists children from the bottom of the stack to the top, so with several viewable
    // windows the topmost is the one kept.
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, children[i], &attributes) || attributes.map_state != IsViewable) continue;
        shown = Rect{{attributes.x, attributes.y}, {attributes.width, attributes.height}};
    }
    if (children) XFree(children);
    return shown;
}

unsigned XServer::pixel(glm::ivec2 point) {
    XImage* image = XGetImage(m_display, DefaultRootWindow(m_display), point.x, point.y, 1, 1, AllPlanes, ZPixmap);
    // All bits set cannot equal a colour, because real values are masked to 24 bits.
    if (!image) return ~0u;
    const unsigned value = unsigned(XGetPixel(image, 0, 0)) & 0xffffffu;
    XDestroyImage(image);
    return value;
}

void XServer::pressKey(unsigned long keysym) {
    const unsigned code = XKeysymToKeycode(m_display, keysym);
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    sync();
}

void XServer::movePointer(glm::ivec2 point) {
    XTestFakeMotionEvent(m_display, 0, point.x, point.y, CurrentTime);
    sync();
}

void XServer::click(glm::ivec2 point) {
    movePointer(point);
    XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
    XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    sync();
}

// The condition is tested before the clock and before the first poll, so one that already holds
// returns at once without polling.
bool pollUntil(const std::function<bool()>& done, const std::function<void()>& poll) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace windowtest
