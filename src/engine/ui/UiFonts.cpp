/*
 * Keeps one texture per glyph page of the shared font library and uploads page changes on demand.
 * The state lives in a single static record, where entry i of the textures and of the versions
 * belongs to atlas page i. pageTexture() compares the stored version with the page's and sends
 * pixels only when they differ.
 */
#include "engine/ui/UiFonts.h"

#include <vector>

#include "engine/gfx/Image.h"
#include "engine/gfx/Renderer.h"

namespace engine {
namespace {

struct Pages {
    std::shared_ptr<text::FontLibrary> library;
    std::vector<std::shared_ptr<gfx::Texture>> textures;
    std::vector<uint64_t> versions;
};

Pages& pages() {
    static Pages p;
    return p;
}

}  // namespace

void UiFonts::setLibrary(std::shared_ptr<text::FontLibrary> library) {
    Pages& p = pages();
    p.library = std::move(library);
    // Textures and versions describe the previous library's pages, so they go with it. Holders of
    // a shared pointer keep their texture alive.
    p.textures.clear();
    p.versions.clear();
}

text::FontLibrary* UiFonts::library() {
    return pages().library.get();
}

// Gives null without a library or for an index past the last page.
std::shared_ptr<gfx::Texture> UiFonts::pageTexture(size_t index) {
    Pages& p = pages();
    if (!p.library || index >= p.library->atlas().pageCount()) return nullptr;
    text::AtlasPage& page = p.library->atlas().page(index);
    if (p.textures.size() <= index) {
        p.textures.resize(index + 1);
        p.versions.resize(index + 1, 0);
    }
    std::shared_ptr<gfx::Texture>& texture = p.textures[index];
    const int side = page.size();
    if (!texture || texture->width() != side) {
        texture = gfx::Texture::create(gfx::Image({side, side}), "glyphs " + std::to_string(index));
        // Version 0 means nothing has been uploaded yet, so the step below sends the whole page
        // and not just its dirty rectangle.
        p.versions[index] = 0;
    }
    if (p.versions[index] != page.version()) {
        const std::optional<text::PixelRect> dirty = page.dirty();
        const glm::ivec4 changed = dirty && p.versions[index] != 0
                                       ? glm::ivec4(dirty->x, dirty->y, dirty->width, dirty->height)
                                       : glm::ivec4(0, 0, side, side);
        texture->replacePixels(page.pixels(), changed);
        // The dirty rectangle was read and uploaded above; clearing it earlier would lose the area
        // to send.
        page.markClean();
        p.versions[index] = page.version();
    }
    return texture;
}

void UiFonts::settle() {
    // The textures stay when the atlas starts again: a page made again in one sends up only what is written to it.
    Pages& p = pages();
    if (p.library) p.library->atlas().settle(gfx::Renderer::screenCovered());
}

}  // namespace engine
