#pragma once
#include <sys/types.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <glm/glm.hpp>

typedef struct _XDisplay Display;

namespace windowtest {

/// An Xvfb server of its own with one screen of the given size and no window manager, and a connection to it that
/// sends key and pointer events as a player's devices would (XTest) and reads what the server shows.
class XServer {
public:
    /// Starts the server; `error()` says why when it did not come up.
    explicit XServer(glm::ivec2 screen);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& error() const { return m_error; }
    /// ":N", for DISPLAY.
    const std::string& name() const { return m_name; }

    struct Rect {
        glm::ivec2 position{0};
        glm::ivec2 size{0};
        friend bool operator==(const Rect&, const Rect&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Rect& r) {
            return out << r.size.x << "x" << r.size.y << " at " << r.position.x << "," << r.position.y;
        }
    };
    /// The one top-level window shown (the game's), as the server has it; none while there is none.
    std::optional<Rect> shownWindow();
    /// The pixel at a point of the screen, as 0xRRGGBB.
    unsigned pixel(glm::ivec2 point);

    void pressKey(unsigned long keysym);
    void click(glm::ivec2 point);  // Moves the pointer there and presses and releases the left button.
    void movePointer(glm::ivec2 point);

private:
    void sync();

    pid_t m_pid = -1;
    std::string m_name;
    std::string m_error;
    Display* m_display = nullptr;
};

/// Calls `poll` until `done` answers true or five seconds of wall time have passed; answers `done()`.
bool pollUntil(const std::function<bool()>& done, const std::function<void()>& poll);

}  // namespace windowtest
