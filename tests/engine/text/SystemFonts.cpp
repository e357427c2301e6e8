/*
 * Gives the text tests one loaded font library and reads back alpha from its atlas pages. Texture
 * v runs upwards while pixel rows are stored from the top, so both readers flip it.
 */
#include "SystemFonts.h"

#include <algorithm>

#include "engine/text/StandardFonts.h"

namespace texttest {

engine::text::FontLibrary& sharedLibrary() {
    // Built on first use and never deleted, so references to it stay valid until the process ends.
    static engine::text::FontLibrary* library = [] {
        auto* lib = new engine::text::FontLibrary();
        const std::filesystem::path folders[] = {kSystemFonts};
        engine::text::loadStandardFonts(*lib, folders);
        return lib;
    }();
    return *library;
}

const engine::text::Font& body() {
    return *sharedLibrary().font("body");
}

uint8_t alphaAt(const engine::text::GlyphAtlas& atlas, uint16_t page, float u, float v) {
    const auto& p = atlas.page(page);
    // A coordinate of exactly 1 would fall one pixel past the edge, so it is clamped to the last.
    const int x = std::clamp(static_cast<int>(u * p.size()), 0, p.size() - 1);
    const int y = std::clamp(static_cast<int>((1 - v) * p.size()), 0, p.size() - 1);  // Rows from the top.
    return p.pixels()[(static_cast<size_t>(y) * p.size() + x) * 4 + 3];
}

uint8_t maxAlpha(const engine::text::GlyphAtlas& atlas, const engine::text::TextQuad& quad) {
    const auto& p = atlas.page(quad.page);
    const float size = static_cast<float>(p.size());
    uint8_t best = 0;
    // Not clamped: the quad must lie within its page.
    for (int y = static_cast<int>((1 - quad.uvMax.y) * size); y < static_cast<int>((1 - quad.uvMin.y) * size); ++y) {
        for (int x = static_cast<int>(quad.uvMin.x * size); x < static_cast<int>(quad.uvMax.x * size); ++x) {
            best = std::max(best, p.pixels()[(static_cast<size_t>(y) * p.size() + x) * 4 + 3]);
        }
    }
    return best;
}

}  // namespace texttest
