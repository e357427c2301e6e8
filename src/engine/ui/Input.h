#pragma once
#include <span>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "base/Event.h"

namespace engine {

/// Keys the game reads. The window events of other keys are not fed.
enum class Key { Escape, Return, Backspace, Delete, Left, Right, Home, End, Tab };
inline constexpr int kKeyCount = 9;

/// One change of the pointer, in the order it happened.
struct PointerSample {
    enum class Kind { Move, Down, Up };
    Kind kind = Kind::Move;
    glm::vec2 position{0.0f};  // Screen pixels from the bottom-left.
};

/// The one pointer (the mouse is the one touch), the keys and typed text. The app loop, tests and the drive tool
/// feed it with screen pixels (`gfx::ScreenMapping::windowToScreen` turns window points into them); the event
/// system starts each frame with `beginFrame`, after which the polled state describes that frame. Engine thread.
class Input {
public:
    // Feeding.
    static void pointerMoved(glm::vec2 screenPoint);
    static void pointerPressed(glm::vec2 screenPoint);
    static void pointerReleased(glm::vec2 screenPoint);
    static void keyPressed(Key key);
    static void keyReleased(Key key);
    /// UTF-8 text typed (one or more characters).
    static void textTyped(std::string_view utf8);
    /// Wheel steps; y positive away from the user.
    static void wheelScrolled(glm::vec2 steps);

    /// Takes what was fed since the last frame as this frame's input; raises `backKey` when Escape went down.
    static void beginFrame();
    /// Forgets everything, pressed state included.
    static void reset();

    // Polled state of the frame.
    static glm::vec2 pointerPosition();
    static bool pointerDown();  // Went down this frame.
    static bool pointerHeld();
    static bool pointerUp();  // Went up this frame.
    static std::span<const PointerSample> pointerSamples();
    static bool getKeyDown(Key key);
    static bool getKey(Key key);
    static const std::string& inputString();  // Typed this frame.
    static glm::vec2 wheelDelta();

    /// The back key (Escape) went down this frame. Screens listen and close or go back.
    static base::Event<>& backKey();
};

}  // namespace engine
