/*
 * Joins separate page pictures into one atlas texture, made on the first request and kept from
 * then on. `m_Texture` gathers the pages and has `layOut` copy their pixels; `pictures` goes
 * through it as well, so it can trigger the same work. Calling `pagesDecoded` first tells whether
 * that work would have to wait.
 */
#include "lobbymap/wheel/MapTexture.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/gfx/Image.h"
#include "engine/scene/Type.h"

namespace LobbyMap {

void MapTexture::describe(engine::Type<MapTexture>& type) {
    type.field("m_Pages", &MapTexture::m_Pages)
        .field("m_DecorationGroup", &MapTexture::m_DecorationGroup)
        .field("m_SmallLogo", &MapTexture::m_SmallLogo)
        .field("m_RoundLogo", &MapTexture::m_RoundLogo);
}

namespace {

using Pages = std::vector<std::shared_ptr<engine::gfx::Sprite>>;

/// The atlas laid out from the pages' pictures (their CPU copies, made again where they were dropped).
std::optional<engine::gfx::Image> layOut(const Pages& pages) {
    // The first page sets the size for all, so the list must not be empty and its first sprite
    // must exist.
    const glm::ivec2 page(pages.front()->rect.z, pages.front()->rect.w);
    engine::gfx::Image atlas(glm::ivec2(page.x * MapTexture::kPagesPerRow, page.y * MapTexture::kRows));
    // Stops after 2 * 3 = 6 pages; the bottom row of the grid gets no page.
    for (size_t i = 0; i < pages.size() && i < size_t(MapTexture::kPagesPerRow * (MapTexture::kRows - 1)); ++i) {
        const engine::gfx::Sprite* sprite = pages[i].get();
        const engine::gfx::Image* source = sprite && sprite->texture ? sprite->texture->image() : nullptr;
        if (!source) continue;
        // Page 3 goes to column 1, row 1: with pages of 600 x 400 its origin is (600, 400).
        const glm::ivec2 origin(static_cast<int>(i % MapTexture::kPagesPerRow) * page.x,
                                static_cast<int>(i / MapTexture::kPagesPerRow) * page.y);
        const int sx = static_cast<int>(sprite->rect.x);
        const int sy = static_cast<int>(sprite->rect.y);
        // Clipped to the page cell, the sprite and the source picture, so a larger page is cropped
        // and the row copies stay within both images.
        const int w = std::min({page.x, static_cast<int>(sprite->rect.z), source->width() - sx});
        const int h = std::min({page.y, static_cast<int>(sprite->rect.w), source->height() - sy});
        auto from = source->bytes();
        auto to = atlas.bytes();
        for (int y = 0; y < h; ++y) {
            // Offsets count bytes, four to a pixel.
            const size_t src = (static_cast<size_t>(sy + y) * source->width() + sx) * 4;
            const size_t dst = (static_cast<size_t>(origin.y + y) * atlas.width() + origin.x) * 4;
            std::memcpy(&to[dst], &from[src], static_cast<size_t>(w) * 4);
        }
    }
    return atlas;
}

}  // namespace

// Pages without a sprite or texture count as ready, as does an empty list, because there is
// nothing to wait for.
bool MapTexture::pagesDecoded() const {
    return std::all_of(m_Pages.begin(), m_Pages.end(), [](const auto& page) {
        return !page.shared() || !page.shared()->texture || page.shared()->texture->decoded();
    });
}

std::vector<std::shared_ptr<engine::gfx::Texture>> MapTexture::pictures() {
    std::vector<std::shared_ptr<engine::gfx::Texture>> all;
    if (const auto& atlas = m_Texture()) all.push_back(atlas);
    // Several pages may lie on one texture, so each texture is added only once.
    for (const auto& page : m_Pages)
        if (page.shared() && page.shared()->texture &&
            std::find(all.begin(), all.end(), page.shared()->texture) == all.end())
            all.push_back(page.shared()->texture);
    return all;
}

const std::shared_ptr<engine::gfx::Texture>& MapTexture::m_Texture() {
    // Without a first page there is no size to lay out by; the null atlas is returned and the next
    // call tries again.
    if (m_atlas || m_Pages.empty() || !m_Pages.front()) return m_atlas;
    Pages pages;
    for (const auto& page : m_Pages) pages.push_back(page.shared());
    auto atlas = layOut(pages);
    // Laid out again from the pages when the GPU copy comes back after a long rest.
    m_atlas = engine::gfx::Texture::create(std::move(*atlas), object().name() + "-atlas",
                                           [pages = std::move(pages)] { return layOut(pages); });
    return m_atlas;
}

}  // namespace LobbyMap
