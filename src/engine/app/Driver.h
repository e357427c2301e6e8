#pragma once
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/app/DriveCommand.h"

namespace engine {

class App;
class Object;

/// The answer to one drive command: `ok`, with what was asked for, or `error` with the reason.
struct DriveReply {
    bool ok = true;
    std::string text;

    /// One line: "ok", "ok TEXT" or "error REASON"; line breaks in the text are written as "\n".
    std::string line() const;
};

/// Plays a running client as a person would, one command at a time (the drive tool's language, `DriveCommand`).
/// The pointer goes through the same hit-testing as the mouse, so a covered or hidden control cannot be pressed.
/// The driver feeds the input itself: window input is switched off while it lives. In stepped time every command
/// runs whole frames of exactly 1/30 s and frames are drawn only for `shot`; in real time frames are paced and
/// drawn. It counts failed commands and the errors logged meanwhile (from any thread). Engine thread.
class Driver {
public:
    explicit Driver(App& app);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Reads and runs one line.
    DriveReply run(std::string_view line);
    DriveReply run(const DriveCommand& command);

    DriveReply tree(std::string_view name = {});
    /// Presses and releases at the centre through hit-testing; an error when nothing there takes the click (a
    /// control that is not interactable yet, or a release that lands elsewhere than the press).
    DriveReply click(std::string_view name);
    DriveReply hold(std::string_view name, double seconds);
    /// Presses at the centre and moves by `delta` reference pixels (x right, y up) over a few frames, then releases.
    DriveReply drag(std::string_view name, glm::vec2 delta);
    DriveReply type(std::string_view text);
    DriveReply key(std::string_view key);
    DriveReply wait(std::string_view name, double seconds = DriveCommand::kDefaultWaitSeconds);
    /// Runs frames until the object is on screen and, for a control, takes clicks: interactable, uncovered, and
    /// standing still (its dialog has finished opening).
    DriveReply ready(std::string_view name, double seconds = DriveCommand::kDefaultWaitSeconds);
    /// Runs frames until `done`; false once `seconds` of game time and as many of wall time have both passed.
    bool until(const std::function<bool()>& done, double seconds);
    DriveReply text(std::string_view name);
    DriveReply frames(int count);
    DriveReply shot(const std::filesystem::path& png);

    /// `quit` was run.
    bool quitRequested() const { return m_quit; }
    /// Commands that answered `error`.
    int failures() const { return m_failures; }
    /// Errors, assertions and exceptions logged since the driver started.
    std::vector<std::string> loggedErrors() const;
    size_t loggedErrorCount() const;

    /// Runs one frame: drawn and paced in real time, neither in stepped time.
    void step();
    /// In stepped time, runs `frame` in place of each undrawn frame (the benchmark draws and times every frame the
    /// player would see); empty: the undrawn frame again.
    void setSteppedFrame(std::function<void()> frame) { m_steppedFrame = std::move(frame); }

private:
    DriveReply fail(std::string reason);
    /// The active object at a name or path, or the reason it cannot be pressed.
    Object* find(std::string_view name, std::string* error) const;
    /// The screen point a press (or a drag) on `object` lands at, when the object itself would take it.
    bool pressPoint(Object& object, std::string_view name, bool drag, glm::vec2* point, std::string* error) const;
    bool onScreen(const Object& object) const;
    /// A control (a Selectable) that is interactable with nothing over its centre; anything else that is shown.
    bool takesClicks(Object& object) const;
    /// Where an object stands on the screen: its centre and its scale (what change while a dialog opens).
    glm::vec4 placeOf(const Object& object) const;
    DriveReply press(std::string_view name, double seconds, bool mustClick);

    App& m_app;
    std::function<void()> m_steppedFrame;
    bool m_quit = false;
    int m_failures = 0;
    int m_hook = 0;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_errors;  // The first ones.
    size_t m_errorCount = 0;
};

}  // namespace engine
