#pragma once
#include <memory>

#include "engine/gfx/Texture.h"
#include "engine/text/FontLibrary.h"

namespace engine {

/// The font library that canvas texts use, and the textures of its glyph pages. The app sets the library once
/// (`text::loadStandardFonts` on the packed fonts); without one, texts draw nothing and measure 0. Engine thread.
class UiFonts {
public:
    static void setLibrary(std::shared_ptr<text::FontLibrary> library);
    static text::FontLibrary* library();
    /// The texture of a glyph page, brought up to date with what the atlas drew since.
    static std::shared_ptr<gfx::Texture> pageTexture(size_t page);
    /// Between frames (the app calls it first in each): lets the atlas start again as a loading overlay comes up or
    /// when the texts in view have come to draw from more pages than they need (`text::GlyphAtlas::settle`). The
    /// pages' textures stay, and take only the rows written to the pages that replace them.
    static void settle();
};

}  // namespace engine
