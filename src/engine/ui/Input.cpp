/*
 * Buffers pointer, key, text and wheel input as it is fed, then turns the buffer into one frame's
 * stable state. Feeding writes to the queued fields of a single static State; beginFrame moves
 * them into the polled fields that the getters read. Input fed after beginFrame therefore stays
 * invisible until the next call, and reading a getter consumes nothing.
 */
#include "engine/ui/Input.h"

#include <array>
#include <vector>

namespace engine {
namespace {

struct State {
    // Fed since the last frame.
    std::vector<PointerSample> queued;
    std::array<bool, kKeyCount> queuedDown{}, queuedUp{};
    std::string queuedText;
    glm::vec2 queuedWheel{0.0f};
    // This frame.
    std::vector<PointerSample> samples;
    std::array<bool, kKeyCount> down{}, up{}, held{};
    std::string text;
    glm::vec2 wheel{0.0f};
    glm::vec2 position{0.0f};
    bool pointerHeld = false;
    bool pointerDown = false, pointerUp = false;
    bool queuedHeld = false;  // The pressed state as feeding left it.
};

State& state() {
    static State s;
    return s;
}

// A negative enum value wraps to a huge size_t, so the callers' single `< kKeyCount` test rejects
// both ends of the range.
size_t index(Key key) {
    return size_t(key);
}

}  // namespace

void Input::pointerMoved(glm::vec2 p) {
    state().queued.push_back({PointerSample::Kind::Move, p});
}

void Input::pointerPressed(glm::vec2 p) {
    State& s = state();
    if (s.queuedHeld) return;  // One pointer: a second press without a release is noise.
    s.queuedHeld = true;
    s.queued.push_back({PointerSample::Kind::Down, p});
}

void Input::pointerReleased(glm::vec2 p) {
    State& s = state();
    // A release without a matching press is dropped, so Down and Up samples strictly alternate.
    if (!s.queuedHeld) return;
    s.queuedHeld = false;
    s.queued.push_back({PointerSample::Kind::Up, p});
}

void Input::keyPressed(Key key) {
    if (index(key) < kKeyCount) state().queuedDown[index(key)] = true;
}

void Input::keyReleased(Key key) {
    if (index(key) < kKeyCount) state().queuedUp[index(key)] = true;
}

void Input::textTyped(std::string_view utf8) {
    state().queuedText += utf8;
}

void Input::wheelScrolled(glm::vec2 steps) {
    state().queuedWheel += steps;
}

void Input::beginFrame() {
    State& s = state();
    s.samples = std::move(s.queued);
    // A moved-from vector holds an unspecified value, so it is emptied explicitly before feeding
    // resumes.
    s.queued.clear();
    s.pointerDown = s.pointerUp = false;
    for (const PointerSample& sample : s.samples) {
        s.position = sample.position;
        if (sample.kind == PointerSample::Kind::Down) s.pointerDown = true;
        if (sample.kind == PointerSample::Kind::Up) s.pointerUp = true;
    }
    // Taken from where feeding ended: a press and its release within one frame give down and up
    // both true but held false.
    s.pointerHeld = s.queuedHeld;
    s.down = s.queuedDown;
    s.up = s.queuedUp;
    s.queuedDown = {};
    s.queuedUp = {};
    for (size_t k = 0; k < kKeyCount; ++k) {
        if (s.down[k]) s.held[k] = true;
        if (s.up[k]) s.held[k] = false;
    }
    s.text = std::move(s.queuedText);
    s.queuedText.clear();
    s.wheel = s.queuedWheel;
    s.queuedWheel = {};
    // Raised last, so listeners that poll see the new frame complete.
    if (s.down[index(Key::Escape)]) backKey().raise();
}

// Listeners of backKey live in a separate static and survive this.
void Input::reset() {
    State& s = state();
    s = State();
}

glm::vec2 Input::pointerPosition() {
    return state().position;
}
bool Input::pointerDown() {
    return state().pointerDown;
}
bool Input::pointerHeld() {
    return state().pointerHeld;
}
bool Input::pointerUp() {
    return state().pointerUp;
}
// The span views the frame's own vector, so it must not be kept past the next beginFrame or reset.
std::span<const PointerSample> Input::pointerSamples() {
    return state().samples;
}
bool Input::getKeyDown(Key key) {
    return index(key) < kKeyCount && state().down[index(key)];
}
bool Input::getKey(Key key) {
    return index(key) < kKeyCount && state().held[index(key)];
}
const std::string& Input::inputString() {
    return state().text;
}
glm::vec2 Input::wheelDelta() {
    return state().wheel;
}

base::Event<>& Input::backKey() {
    static base::Event<> event;
    return event;
}

}  // namespace engine
