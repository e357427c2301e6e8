#include "ui/effects/CFontManager.h"

#include "engine/text/FontLibrary.h"
#include "engine/ui/UiFonts.h"

namespace ui {

namespace {
// The packed black M PLUS face, else the library's body chain (a pack without it).
constexpr const char* kDefaultFaces[] = {"Mplus1-Black", "body"};
}  // namespace

CFontManager& CFontManager::getInstance() {
    static CFontManager manager;
    return manager;
}

std::shared_ptr<engine::text::Font> CFontManager::_fontDefaule() {
    if (m_font) return m_font;
    engine::text::FontLibrary* library = engine::UiFonts::library();
    if (!library) return nullptr;
    for (const char* name : kDefaultFaces) {
        if ((m_font = library->font(name))) break;
    }
    return m_font;
}

}  // namespace ui
