#pragma once
#include <filesystem>
#include <memory>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"

namespace texttest {

/// Tests read the Debian font packages that the packer copies into the game's fonts/ folder.
inline const std::filesystem::path kSystemFonts = "/usr/share/fonts";

/// The standard fonts, loaded once for the whole test program (the Chinese and emoji files are large).
engine::text::FontLibrary& sharedLibrary();
const engine::text::Font& body();

/// Alpha of the atlas pixel under the UV point.
uint8_t alphaAt(const engine::text::GlyphAtlas& atlas, uint16_t page, float u, float v);
/// The highest alpha of the atlas pixels a quad shows.
uint8_t maxAlpha(const engine::text::GlyphAtlas& atlas, const engine::text::TextQuad& quad);

}  // namespace texttest
