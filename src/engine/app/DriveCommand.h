#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

/// One line of the drive tool's language. NAME is an object's name or path ("Settings/MusicToggle"), written bare or
/// in double quotes when it holds blanks.
///
///     tree [NAME]          the active objects (below NAME), as `Name[Child Child[...]]`
///     click NAME           press and release at its centre, through hit-testing (covered, or nothing took the
///                          click: an error)
///     hold NAME SECONDS    press, keep pressed for that game time, release
///     drag NAME DX DY      press at its centre, move by DX, DY reference pixels (x right, y up), release
///     type TEXT            the rest of the line typed into the selected field
///     key KEY              escape, return, backspace, delete, left, right, home, end, tab
///     wait NAME [SECONDS]  run frames until it is on screen; an error after SECONDS (10) of game and wall time
///     ready NAME [SECONDS] the same, until it also takes clicks: interactable, uncovered and standing still
///     text NAME            the text it shows (its own text component or its first below)
///     frames N             run N frames
///     shot FILE.png        draw a frame and save the screen
///     quit                 end
struct DriveCommand {
    enum class Verb { Tree, Click, Hold, Drag, Type, Key, Wait, Ready, Text, Frames, Shot, Quit };
    static constexpr double kDefaultWaitSeconds = 10.0;

    Verb verb = Verb::Quit;
    std::string name;       // Object, key name or file.
    std::string text;       // type
    double seconds = 0.0;   // hold, wait, ready
    glm::vec2 delta{0.0f};  // drag
    int frames = 0;         // frames

    /// The command of a line, or nothing with the reason in `error`.
    static std::optional<DriveCommand> parse(std::string_view line, std::string* error);
};

}  // namespace engine
