#pragma once
#include <filesystem>
#include <string>

union SDL_Event;

namespace engine {

class World;
namespace gfx {
class ScreenMapping;
}

/// Feeds one window event to the interface's input: the left mouse button is the one touch (window points turned
/// into screen pixels), Escape the back key, typed text and the wheel as they come. Other events are ignored.
void feedInput(const SDL_Event& event, const gfx::ScreenMapping& mapping);

/// Sets up what every world of the client has: the drawing of shown frames, the fonts of canvas texts (from the
/// packed `fonts` folder, their glyph atlas settled first in each frame) and the event system in the persistent
/// scene. False, with the reason, when the fonts are missing.
bool installInterface(World& world, const std::filesystem::path& fonts, std::string* error);

}  // namespace engine
