#include "Monkey.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "app/Journey.h"
#include "engine/app/App.h"
#include "engine/gfx/ScreenMapping.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace soak {

namespace {

constexpr int kDragFrames = 8;
constexpr int kWishShare = 20;  // of every hundred actions, those that follow the player's wish when it can be
// Buttons that end the program: the soak restarts a client that quits, but a player who keeps quitting plays little.
constexpr std::array<std::string_view, 1> kQuitting = {"BtnQuit"};
// What a player looks for to get out of where they are, best first (the auto button ends auto spin, after which the
// home button comes on; a bonus game's help page goes on to the game, which then ends by itself; a win offered to
// the gamble keeps the home button off until it is taken, and a scratch card's ticket until its spots are scratched;
// the account window's first page, opened to switch accounts, closes only by a way in (not a trial's play button,
// which leads into its machine); the daily sign-in's mystery box opens at a tap before its prize is collected; the
// bonus wheel closes only once it has turned; the festival's gift game only once a box is picked). A word with a
// slash names the end of a control's path, the others a part of its name.
constexpr std::array<std::string_view, 20> kHomeward = {
    "Home",           "Auto",    "Close",  "Exit", "OK",       "Ok",      "Yes",        "Confirm",           "Collect",
    "Skip",           "Back",    "Accept", "Sure", "HelpPlay", "TakeWin", "ScratchBtn", "Choose/BtnPlayNow", "Tap",
    "Normal/BtnSpin", "BtnClick"};

bool named(const engine::Object& object, std::string_view word) {
    if (word.find('/') == std::string_view::npos) return object.name().find(word) != std::string::npos;
    const std::string path = object.path();
    return path.ends_with(word) && (path.size() == word.size() || path[path.size() - word.size() - 1] == '/');
}

bool onScreen(const engine::Object& object, glm::vec2* centre) {
    if (!object.activeInHierarchy()) return false;
    const auto at = engine::EventSystem::screenCenterOf(object);
    if (!at) return false;
    const glm::vec2 size = engine::gfx::screen::current().pixelSize();
    if (at->x < 0 || at->y < 0 || at->x >= size.x || at->y >= size.y) return false;
    *centre = *at;
    return true;
}

bool takesItsOwnPress(engine::Object& object, glm::vec2 at) {
    engine::Object* receiver = engine::EventSystem::clickTargetAt(at);
    return receiver && (receiver == &object || object.isChildOf(*receiver) || receiver->isChildOf(object));
}

}  // namespace

std::vector<engine::Object*> Monkey::pressables() const {
    std::vector<engine::Object*> out;
    for (engine::Selectable* control : m_game.client().world().findObjectsOfType<engine::Selectable>()) {
        engine::Object& object = control->object();
        glm::vec2 at;
        if (!control->isInteractable() || !onScreen(object, &at) || !takesItsOwnPress(object, at)) continue;
        if (std::find(kQuitting.begin(), kQuitting.end(), object.name()) != kQuitting.end()) continue;
        out.push_back(&object);
    }
    return out;
}

std::vector<engine::Object*> Monkey::clickables() const {
    std::vector<engine::Object*> out;
    for (engine::IPointerClickHandler* handler :
         m_game.client().world().findObjectsOfType<engine::IPointerClickHandler>()) {
        auto* component = dynamic_cast<engine::Component*>(handler);
        glm::vec2 at;
        if (!component || dynamic_cast<engine::Selectable*>(component) || !component->enabled()) continue;
        if (!onScreen(component->object(), &at) || !takesItsOwnPress(component->object(), at)) continue;
        out.push_back(&component->object());
    }
    return out;
}

std::vector<engine::Object*> Monkey::draggables() const {
    std::vector<engine::Object*> out;
    for (engine::IDragHandler* handler : m_game.client().world().findObjectsOfType<engine::IDragHandler>()) {
        auto* component = dynamic_cast<engine::Component*>(handler);
        glm::vec2 at;
        if (!component || !component->enabled() || !onScreen(component->object(), &at)) continue;
        if (engine::EventSystem::dragTargetAt(at) != &component->object()) continue;
        out.push_back(&component->object());
    }
    return out;
}

void Monkey::pause(int frames) {
    m_game.frames(frames);
}

std::string Monkey::press(engine::Object& target, int heldFrames) {
    glm::vec2 at;
    const std::string path = target.path();
    if (!onScreen(target, &at)) return "";
    const bool field = target.getComponent<engine::InputField>() != nullptr;  // the press may take the target away
    tap(at, heldFrames);
    // A field pressed is typed into, as a player writes a chat line or a name.
    if (field) {
        static constexpr std::array<std::string_view, 3> kWords = {"hi", "good luck", "Spin on"};
        const std::string_view word = kWords[std::uniform_int_distribution<size_t>(0, kWords.size() - 1)(m_random)];
        m_game.driver().type(word);
        m_game.driver().step();
        return fmt::format("press {} and type \"{}\"", path, word);
    }
    return heldFrames > 1 ? fmt::format("hold {} {} frames", path, heldFrames) : "press " + path;
}

std::string Monkey::tap(glm::vec2 point, int heldFrames) {
    engine::Driver& driver = m_game.driver();
    engine::Input::pointerMoved(point);
    engine::Input::pointerPressed(point);
    driver.step();
    for (int i = 1; i < heldFrames; ++i) driver.step();
    engine::Input::pointerReleased(point);
    driver.step();
    return fmt::format("tap {:.0f},{:.0f}", point.x, point.y);
}

std::string Monkey::drag(glm::vec2 from, glm::vec2 by) {
    engine::Driver& driver = m_game.driver();
    engine::Input::pointerMoved(from);
    engine::Input::pointerPressed(from);
    driver.step();
    for (int i = 1; i <= kDragFrames; ++i) {
        engine::Input::pointerMoved(from + by * (float(i) / kDragFrames));
        driver.step();
    }
    engine::Input::pointerReleased(from + by);
    driver.step();
    return fmt::format("drag {:.0f},{:.0f} by {:.0f},{:.0f}", from.x, from.y, by.x, by.y);
}

std::string Monkey::back() {
    engine::Input::keyPressed(engine::Key::Escape);
    m_game.driver().step();
    engine::Input::keyReleased(engine::Key::Escape);
    m_game.driver().step();
    return "back";
}

std::string Monkey::act() {
    const glm::vec2 screen = engine::gfx::screen::current().pixelSize();
    std::uniform_real_distribution<float> x(0, screen.x), y(0, screen.y);
    std::string done;
    const int roll = std::uniform_int_distribution<int>(0, 99)(m_random);
    if (roll < kWishShare && !(done = actOnWish()).empty()) {
        // the player went after what they wish for
    } else if (roll < 55) {
        auto controls = pressables();
        if (!controls.empty()) done = press(*pick(controls), 1);
    } else if (roll < 65) {
        auto controls = pressables();
        if (!controls.empty()) done = press(*pick(controls), std::uniform_int_distribution<int>(5, 90)(m_random));
    } else if (roll < 75) {
        auto targets = draggables();
        glm::vec2 from{x(m_random), y(m_random)};
        if (!targets.empty()) onScreen(*pick(targets), &from);
        const float reach = std::min(screen.x, screen.y) * 0.6f;
        std::uniform_real_distribution<float> by(-reach, reach);
        done = drag(from, {by(m_random), by(m_random)});
    } else if (roll < 80) {
        done = back();
    } else if (roll < 90) {
        done = tap({x(m_random), y(m_random)}, std::uniform_int_distribution<int>(1, 3)(m_random));
    } else {
        const int frames = std::uniform_int_distribution<int>(30, 150)(m_random);
        pause(frames);
        return fmt::format("wait {} frames", frames);
    }
    pause(std::uniform_int_distribution<int>(0, 30)(m_random));
    return done;
}

std::string Monkey::actOnWish() {
    if (m_wish.press) {
        auto wanted = m_wish.press(pressables());
        std::erase_if(wanted, [](engine::Object* object) {
            glm::vec2 at;
            return !onScreen(*object, &at) || !takesItsOwnPress(*object, at);
        });
        if (!wanted.empty()) return press(*pick(wanted), 1);
    }
    if (m_wish.drag) {
        for (engine::Object* target : draggables()) {
            glm::vec2 from;
            const auto by = m_wish.drag(*target);
            if (by && onScreen(*target, &from)) return drag(from, *by);
        }
    }
    return "";
}

std::string Monkey::headHome() {
    auto controls = pressables();
    for (engine::Object* object : clickables()) controls.push_back(object);
    for (const std::string_view word : kHomeward) {
        std::vector<engine::Object*> matching;
        for (engine::Object* object : controls) {
            if (named(*object, word)) matching.push_back(object);
        }
        if (!matching.empty() && std::uniform_int_distribution<int>(0, 3)(m_random) > 0) {
            const std::string done = press(*pick(matching), 1);
            pause(15);
            return done;
        }
    }
    // Nothing leads out: a bonus game or a spin that plays itself ends if left alone, a dialog may take the back key.
    if (std::uniform_int_distribution<int>(0, 2)(m_random) == 0) {
        const std::string done = back();
        pause(15);
        return done;
    }
    pause(30);
    return "wait 30 frames";
}

}  // namespace soak
