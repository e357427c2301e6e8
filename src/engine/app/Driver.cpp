/*
 * Turns drive commands into pointer, key and text input for a live app and steps frames so that
 * the world reacts to them. A line is parsed into a `DriveCommand`, dispatched on its verb, and
 * answered with a `DriveReply`; failures pass through `fail`, which counts them. Pointer commands
 * first resolve a name with `find`, then have `pressPoint` hit-test the centre, and only then feed
 * input. `wait` and `ready` poll a condition through `until`. `step` is the single place where a
 * frame is run, so stepped and real time differ only there. The log hook may fire on another
 * thread, hence the mutex around the error list and its count.
 */
#include "engine/app/Driver.h"

#include <chrono>
#include <cmath>
#include <thread>
#include <typeindex>

#include "base/Log.h"
#include "engine/app/App.h"
#include "engine/gfx/ScreenMapping.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Type.h"
#include "engine/scene/Value.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// `framesOf` relies on this matching the length of a game frame, 1/30 s.
constexpr int kFramesPerSecond = 30;
// A drag moves the pointer over this many frames, so that scroll views see a speed and keep their inertia.
constexpr int kDragFrames = 8;
// Errors kept for the report; later ones are only counted.
constexpr size_t kKeptErrors = 50;

// Rounds to the nearest whole frame: 0.5 s gives 15 frames, 0.04 s gives 1 (from 1.2), and 0.01 s
// gives 0 (from 0.3).
int framesOf(double seconds) {
    return int(std::lround(seconds * kFramesPerSecond));
}

// Brackets force quotes as blanks do, because `writeTree` uses both as its own punctuation: `My
// Button` would otherwise read as two siblings.
std::string quoted(const std::string& name) {
    return name.find_first_of(" \t[]") == std::string::npos ? name : "\"" + name + "\"";
}

// Appends depth first to `out`. The first active child opens the bracket and later ones are set
// off by a blank, so A with active children B and C gives `A[B C]`, and an object whose children
// are all inactive gets no brackets. The object passed in is written whether active or not;
// callers pick it.
void writeTree(const Object& object, std::string& out) {
    out += quoted(object.name());
    bool first = true;
    for (const Object* child : object.children()) {
        if (!child->activeInHierarchy()) continue;
        out += first ? "[" : " ";
        first = false;
        writeTree(*child, out);
    }
    if (!first) out += "]";
}

// The match is exact, case included; an unknown word gives nothing, which `key` turns into an
// error before any input is fed.
std::optional<Key> keyNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> kKeys[] = {
        {"escape", Key::Escape}, {"return", Key::Return}, {"backspace", Key::Backspace},
        {"delete", Key::Delete}, {"left", Key::Left},     {"right", Key::Right},
        {"home", Key::Home},     {"end", Key::End},       {"tab", Key::Tab},
    };
    for (const auto& [word, key] : kKeys) {
        if (word == name) return key;
    }
    return std::nullopt;
}

// The text a component shows or holds: its stored text field `m_text` (labels, input fields, sprite numbers).
// A label's text, or the words a sprite font draws.
std::optional<std::string> shownText(const Component& component) {
    // `m_text` is tried before `m_sWords`. The codec's type is checked as well as the name, so a
    // field of that name holding something other than a string is passed over.
    const TypeInfo* info = component.type();
    if (!info) return std::nullopt;
    for (const char* name : {"m_text", "m_sWords"}) {
        const FieldInfo* field = info->field(name);
        if (field && field->codec->type == std::type_index(typeid(std::string)))
            return getField(component, name).asText();
    }
    return std::nullopt;
}

// Searches depth first: the object's own components in order, then each active child with all that
// is below it. An empty string still counts as found and ends the search.
std::optional<std::string> firstText(const Object& object) {
    for (const auto& component : object.components()) {
        if (auto text = shownText(*component)) return text;
    }
    for (const Object* child : object.children()) {
        if (!child->activeInHierarchy()) continue;
        if (auto text = firstText(*child)) return text;
    }
    return std::nullopt;
}

}  // namespace

// Keeps a reply on one line, so a reader can take one line per command. Carriage returns are
// dropped, so a Windows line break comes out as a single `\n` escape. An empty text leaves the
// bare status, without a trailing blank.
std::string DriveReply::line() const {
    std::string out = ok ? "ok" : "error";
    if (text.empty()) return out;
    out += ' ';
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c != '\r') {
            out += c;
        }
    }
    return out;
}

Driver::Driver(App& app) : m_app(app) {
    m_app.setWindowInput(false);
    Input::reset();
    // The hook captures `this` and runs on whichever thread logs, so it touches only the members
    // guarded by `m_mutex`. Past `kKeptErrors` the count goes on while the list stays as it is, so
    // `loggedErrorCount` can exceed the size of `loggedErrors`.
    m_hook = base::log::addHook([this](std::string_view text, std::string_view, base::LogType type) {
        if (type == base::LogType::Log || type == base::LogType::Warning) return;
        std::lock_guard lock(m_mutex);
        ++m_errorCount;
        if (m_errors.size() < kKeptErrors) m_errors.emplace_back(text);
    });
}

// The hook goes first, since it holds a pointer to this driver and must not be called once the
// members are gone.
Driver::~Driver() {
    base::log::removeHook(m_hook);
    m_app.setWindowInput(true);
}

std::vector<std::string> Driver::loggedErrors() const {
    std::lock_guard lock(m_mutex);
    return m_errors;
}

size_t Driver::loggedErrorCount() const {
    std::lock_guard lock(m_mutex);
    return m_errorCount;
}

DriveReply Driver::fail(std::string reason) {
    ++m_failures;
    return {false, std::move(reason)};
}

// Stepped time runs the frame without waiting. The replacement set by `setSteppedFrame` takes the
// place of the app's own frame, so it has to advance the world itself, or the waits in `until` see
// no progress.
void Driver::step() {
    if (m_app.options().clock == ClockMode::Stepped) {
        if (m_steppedFrame) {
            m_steppedFrame();
        } else {
            m_app.frame(false);
        }
        return;
    }
    using Clock = std::chrono::steady_clock;
    // Taken before the frame's work, so the sleep covers only what is left of the period: after 10
    // ms of work, about 23 ms. A frame that overruns does not sleep, and the next one starts its
    // own period, with no catching up.
    const auto start = Clock::now();
    m_app.frame(true);
    std::this_thread::sleep_until(
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FrameClock::kFramePeriod)));
}

// A line that cannot be parsed counts as a failed command, just like one that ran and failed.
DriveReply Driver::run(std::string_view line) {
    std::string error;
    const auto command = DriveCommand::parse(line, &error);
    if (!command) return fail(error);
    return run(*command);
}

DriveReply Driver::run(const DriveCommand& command) {
    using Verb = DriveCommand::Verb;
    switch (command.verb) {
        case Verb::Tree:
            return tree(command.name);
        case Verb::Click:
            return click(command.name);
        case Verb::Hold:
            return hold(command.name, command.seconds);
        case Verb::Drag:
            return drag(command.name, command.delta);
        case Verb::Type:
            return type(command.text);
        case Verb::Key:
            return key(command.name);
        case Verb::Wait:
            return wait(command.name, command.seconds);
        case Verb::Ready:
            return ready(command.name, command.seconds);
        case Verb::Text:
            return text(command.name);
        case Verb::Frames:
            return frames(command.frames);
        case Verb::Shot:
            return shot(command.name);
        case Verb::Quit:
            // Only raises the flag: no frame is run and the app is not told to quit. Whoever feeds
            // the commands reads `quitRequested` and stops.
            m_quit = true;
            return {};
    }
    return fail("unknown command");
}

// `error` is written only when nothing is found, and must not be null.
Object* Driver::find(std::string_view name, std::string* error) const {
    Object* object = m_app.world().find(name);
    if (!object) *error = "no active object '" + std::string(name) + "'";
    return object;
}

// Writes `point` only on success and `error` only on failure; both must be valid pointers. Drags
// and clicks ask for different receivers, since a scroll view may take a drag that starts on a
// button inside it.
bool Driver::pressPoint(Object& object, std::string_view name, bool drag, glm::vec2* point, std::string* error) const {
    const auto centre = EventSystem::screenCenterOf(object);
    if (!centre || !onScreen(object)) {
        *error = "'" + std::string(name) + "' is not on screen";
        return false;
    }
    Object* receiver = drag ? EventSystem::dragTargetAt(*centre) : EventSystem::clickTargetAt(*centre);
    if (!receiver) {
        *error = "'" + std::string(name) + (drag ? "' takes no drag at its centre" : "' takes no press at its centre");
        return false;
    }
    // The receiver may be the object, an ancestor or a descendant. Naming a button's label
    // therefore reaches the button, and naming a panel reaches the control at its centre; a
    // receiver from another branch of the tree means that something lies on top.
    if (receiver != &object && !object.isChildOf(*receiver) && !receiver->isChildOf(object)) {
        *error = "'" + std::string(name) + "' is covered by " + receiver->path();
        return false;
    }
    *point = *centre;
    return true;
}

bool Driver::onScreen(const Object& object) const {
    if (!object.activeInHierarchy()) return false;
    const auto centre = EventSystem::screenCenterOf(object);
    if (!centre) return false;
    const glm::vec2 size = gfx::screen::current().pixelSize();
    // The lower edges are inside and the upper ones outside: on a screen 1280 pixels wide, a
    // centre at x = 1279 counts and one at 1280 does not. Only the centre matters, so an object
    // partly cut off can still pass.
    return centre->x >= 0 && centre->y >= 0 && centre->x < size.x && centre->y < size.y;
}

DriveReply Driver::tree(std::string_view name) {
    std::string out;
    if (!name.empty()) {
        std::string error;
        Object* object = find(name, &error);
        if (!object) return fail(error);
        writeTree(*object, out);
        return {true, out};
    }
    // Without a name, the active roots of the loaded scenes come first and those of the persistent
    // scene last, separated by blanks on the one line.
    auto writeRoots = [&](const Scene& scene) {
        for (const Object* root : scene.roots()) {
            if (!root->activeInHierarchy()) continue;
            if (!out.empty()) out += ' ';
            writeTree(*root, out);
        }
    };
    for (const Scene* scene : m_app.world().scenes()) writeRoots(*scene);
    writeRoots(m_app.world().persistentScene());
    return {true, out};
}

DriveReply Driver::click(std::string_view name) {
    return press(name, 0.0, true);
}

DriveReply Driver::hold(std::string_view name, double seconds) {
    // A long press may be taken by its press alone (auto-spin), so only a click must be seen to arrive.
    return press(name, seconds, false);
}

// Shared by `click` and `hold`. The press and the release fall in separate frames: a click takes
// two frames, a hold of 0.5 s takes 1 + 15 + 1 = 17. The point is fixed before the press, so the
// pointer does not follow an object that moves meanwhile.
DriveReply Driver::press(std::string_view name, double seconds, bool mustClick) {
    std::string error;
    Object* object = find(name, &error);
    glm::vec2 point;
    if (!object || !pressPoint(*object, name, false, &point, &error)) return fail(error);
    // Remembered before the press for the error message below, and tested again there, because the
    // frames in between may have removed the object.
    const Ref<Object> target(EventSystem::clickTargetAt(point));
    // Read before the press, so that any change after the release shows that a click was taken.
    const uint64_t clicksBefore = EventSystem::clicksTaken();
    Input::pointerMoved(point);
    Input::pointerPressed(point);
    step();
    for (int i = framesOf(seconds); i > 0; --i) step();
    Input::pointerReleased(point);
    step();
    if (!mustClick || EventSystem::clicksTaken() != clicksBefore) return {};
    // The press looked right, yet nothing took the click: say why, as far as can be seen.
    const Selectable* control = target ? target->getComponent<Selectable>() : nullptr;
    if (control && !control->isInteractable())
        return fail("'" + std::string(name) + "' took no click: it is not interactable (yet)");
    return fail("'" + std::string(name) + "' took no click: the release was not over what the press reached");
}

glm::vec4 Driver::placeOf(const Object& object) const {
    const auto centre = EventSystem::screenCenterOf(object);
    const glm::vec3 scale = object.transform().lossyScale();
    return centre ? glm::vec4(*centre, scale.x, scale.y) : glm::vec4(-1.0f);
}

// The control is looked for on the object itself only. The point and the reason from `pressPoint`
// are thrown away, as `ready` asks this again each frame and words its own error.
bool Driver::takesClicks(Object& object) const {
    const Selectable* control = object.getComponent<Selectable>();
    if (!control) return true;  // Not a control: being on screen is all there is to wait for.
    glm::vec2 point;
    std::string ignored;
    return control->isInteractable() && pressPoint(object, object.name(), false, &point, &ignored);
}

DriveReply Driver::drag(std::string_view name, glm::vec2 delta) {
    std::string error;
    Object* object = find(name, &error);
    glm::vec2 start;
    if (!object || !pressPoint(*object, name, true, &start, &error)) return fail(error);
    // From here on the movement is in screen pixels, the unit of the pointer calls: at 2 pixels
    // per unit, a delta of 40 is 80 pixels, moved 10 at a time over the 8 frames.
    const glm::vec2 pixels = delta * gfx::screen::current().pixelsPerUnit();
    Input::pointerMoved(start);
    Input::pointerPressed(start);
    step();
    for (int i = 1; i <= kDragFrames; ++i) {
        Input::pointerMoved(start + pixels * (float(i) / kDragFrames));
        step();
    }
    // The last move has already reached this point, so the release adds no movement of its own.
    Input::pointerReleased(start + pixels);
    step();
    return {};
}

DriveReply Driver::type(std::string_view text) {
    Input::textTyped(text);
    step();
    return {};
}

DriveReply Driver::key(std::string_view name) {
    const auto key = keyNamed(name);
    if (!key) return fail("unknown key '" + std::string(name) + "'");
    // Down and up get a frame each, so the world runs once with the key held.
    Input::keyPressed(*key);
    step();
    Input::keyReleased(*key);
    step();
    return {};
}

bool Driver::until(const std::function<bool()>& done, double seconds) {
    // Stepped frames run ahead of the wall clock, while what is awaited mostly comes from the server, a download or
    // a loading thread, which run on it: the limit is the later of the game time and as much wall time.
    const int limit = framesOf(seconds);
    const auto wallLimit =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    // The condition is tested before the first step, so one that already holds costs no frame. A
    // limit of 10 s is 300 frames; stepped frames may be through long before 10 s of wall time,
    // and the loop then goes on stepping until that has passed too. A quitting app ends the wait
    // early with false.
    for (int frame = 0;; ++frame) {
        if (done()) return true;
        if ((frame >= limit && std::chrono::steady_clock::now() >= wallLimit) || m_app.quitting()) return false;
        step();
    }
}

DriveReply Driver::wait(std::string_view name, double seconds) {
    const bool shown = until(
        [&] {
            // Looked up afresh on each pass, as the object may be created, replaced or removed
            // while frames run.
            const Object* object = m_app.world().find(name);
            return object && onScreen(*object);
        },
        seconds);
    if (shown) return {};
    return fail("'" + std::string(name) + "' was not on screen within " + fmt::format("{:g}", seconds) + " s");
}

DriveReply Driver::ready(std::string_view name, double seconds) {
    // Keeps the result of the last pass, so that the error can tell an object that never showed
    // from one that showed but took no clicks.
    bool shown = false;
    // A control is ready once it stands still too: one still growing or sliding in (its dialog opening) would move
    // away from under a press before the release.
    std::optional<glm::vec4> lastPlace;
    const bool ready = until(
        [&] {
            Object* object = m_app.world().find(name);
            shown = object && onScreen(*object);
            if (!shown || !takesClicks(*object)) {
                // A control that is hidden or covered for a moment must prove its stillness again
                // from the start.
                lastPlace.reset();
                return false;
            }
            const glm::vec4 place = placeOf(*object);
            // On the first pass `lastPlace` is empty and compares unequal, so a control needs two
            // passes in a row, one frame apart, with the same centre and scale. Objects without a
            // `Selectable` are accepted at once.
            const bool still = object->getComponent<Selectable>() == nullptr || lastPlace == place;
            lastPlace = place;
            return still;
        },
        seconds);
    if (ready) return {};
    const std::string within = " within " + fmt::format("{:g}", seconds) + " s";
    if (shown) return fail("'" + std::string(name) + "' was on screen but took no clicks" + within);
    return fail("'" + std::string(name) + "' was not on screen" + within);
}

DriveReply Driver::text(std::string_view name) {
    std::string error;
    const Object* object = find(name, &error);
    if (!object) return fail(error);
    auto shown = firstText(*object);
    if (!shown) return fail("'" + std::string(name) + "' shows no text");
    return {true, *shown};
}

DriveReply Driver::frames(int count) {
    // A quitting app cuts the run short, and the reply is still `ok`.
    for (int i = 0; i < count && !m_app.quitting(); ++i) step();
    return {};
}

DriveReply Driver::shot(const std::filesystem::path& png) {
    const gfx::Image picture = m_app.capture();
    std::string error;
    std::error_code ec;
    // The error code keeps this call from throwing and is not read: a folder that could not be
    // made shows up as the failed save below.
    if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ec);
    if (!picture.savePng(png.string(), &error)) return fail(png.string() + ": " + error);
    return {true, png.string()};
}

}  // namespace engine
