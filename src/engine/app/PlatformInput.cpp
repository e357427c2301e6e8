/*
 * Connects SDL's window events and a new world to the interface. `feedInput` translates an event
 * into calls on `Input`, turning window points into screen pixels through the mapping;
 * `installInterface` prepares a world with its render pass, fonts and event system. The interface
 * part is compiled only when its headers are present.
 */
#include "engine/app/PlatformInput.h"

#include <SDL.h>

#include <limits>

#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/ScreenMapping.h"
#include "engine/scene/World.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/StandardFonts.h"
#if __has_include("engine/ui/EventSystem.h")
// Without this, `feedInput` does nothing and `installInterface` adds only the render pass.
#define MARLOWEN_HAS_UI 1
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiFonts.h"
#endif

namespace engine {

#ifdef MARLOWEN_HAS_UI
namespace {

// Android's back button arrives as `SDLK_AC_BACK` and shares a key with Escape, as the keypad's
// Enter does with Return. Keys not listed give nothing and are ignored; printable characters come
// through `SDL_TEXTINPUT` instead.
std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_TAB:
            return Key::Tab;
        default:
            return std::nullopt;
    }
}

}  // namespace

void feedInput(const SDL_Event& event, const gfx::ScreenMapping& mapping) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            Input::pointerMoved(mapping.windowToScreen({float(event.motion.x), float(event.motion.y)}));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return;
            const glm::vec2 point = mapping.windowToScreen({float(event.button.x), float(event.button.y)});
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                Input::pointerPressed(point);
            } else {
                Input::pointerReleased(point);
            }
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const auto key = keyOf(event.key.keysym.sym);
            if (!key) return;
            // Releases pass unconditionally; the repeat flag matters for presses alone, so holding
            // Escape presses it once.
            if (event.type == SDL_KEYUP) {
                Input::keyReleased(*key);
            } else if (!event.key.repeat || *key != Key::Escape) {
                Input::keyPressed(*key);  // Held editing keys repeat; the back key does not.
            }
            return;
        }
        case SDL_TEXTINPUT:
            Input::textTyped(event.text.text);
            return;
        case SDL_MOUSEWHEEL:
            Input::wheelScrolled({float(event.wheel.x), float(event.wheel.y)});
            return;
        default:
            return;
    }
}

#else
void feedInput(const SDL_Event&, const gfx::ScreenMapping&) {}
#endif

bool installInterface(World& world, const std::filesystem::path& fonts, std::string* error) {
    addRenderPass(world);
#ifdef MARLOWEN_HAS_UI
    // The library is shared by all worlds: the first successful call loads it and later ones reuse
    // it. It is set only after loading succeeds, so a failed call leaves nothing half-filled
    // behind and the next one tries again.
    if (!UiFonts::library()) {
        auto library = std::make_shared<text::FontLibrary>();
        try {
            const std::filesystem::path folders[] = {fonts};
            text::loadStandardFonts(*library, folders);
        } catch (const std::exception& e) {
            if (error) *error = "fonts in " + fonts.string() + ": " + e.what();
            return false;
        }
        UiFonts::setLibrary(std::move(library));
    }
    // First in each frame, before anything lays out a text.
    world.addPhaseHook(Phase::Input, base::Callback<>([] { UiFonts::settle(); }), std::numeric_limits<int>::min());
    Input::reset();
    Object& events = world.createObject("EventSystem");
    // The event system has to outlive scene changes, or the interface would stop taking input
    // after the first load.
    world.keepAcrossLoads(events);
    events.addComponent<EventSystem>();
#endif
    return true;
}

}  // namespace engine
