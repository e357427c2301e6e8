#include "lobbymap/wheel/MapTexture.h"

#include <algorithm>
#include <cstring>

#include "engine/gfx/Image.h"

namespace LobbyMap {

void MapTexture::describe(engine::Type<MapTexture>& type) {
    type.field("m_Pages", &MapTexture::m_Pages)
        .field("m_DecorationGroup", &MapTexture::m_DecorationGroup)
        .field("m_SmallLogo", &MapTexture::m_SmallLogo)
        .field("m_RoundLogo", &MapTexture::m_RoundLogo);
}

const std::shared_ptr<engine::gfx::Texture>& MapTexture::m_Texture() {
    if (m_atlas || m_Pages.empty() || !m_Pages.front()) return m_atlas;
    const glm::ivec2 page(m_Pages.front()->rect.z, m_Pages.front()->rect.w);
    engine::gfx::Image atlas(glm::ivec2(page.x * kPagesPerRow, page.y * kRows));
    for (size_t i = 0; i < m_Pages.size() && i < size_t(kPagesPerRow * (kRows - 1)); ++i) {
        const engine::gfx::Sprite* sprite = m_Pages[i].get();
        const engine::gfx::Image* source = sprite && sprite->texture ? sprite->texture->image() : nullptr;
        if (!source) continue;
        const glm::ivec2 origin(static_cast<int>(i % kPagesPerRow) * page.x,
                                static_cast<int>(i / kPagesPerRow) * page.y);
        const int sx = static_cast<int>(sprite->rect.x);
        const int sy = static_cast<int>(sprite->rect.y);
        const int w = std::min({page.x, static_cast<int>(sprite->rect.z), source->width() - sx});
        const int h = std::min({page.y, static_cast<int>(sprite->rect.w), source->height() - sy});
        auto from = source->bytes();
        auto to = atlas.bytes();
        for (int y = 0; y < h; ++y) {
            const size_t src = (static_cast<size_t>(sy + y) * source->width() + sx) * 4;
            const size_t dst = (static_cast<size_t>(origin.y + y) * atlas.width() + origin.x) * 4;
            std::memcpy(&to[dst], &from[src], static_cast<size_t>(w) * 4);
        }
    }
    m_atlas = engine::gfx::Texture::create(std::move(atlas), object().name() + "-atlas");
    return m_atlas;
}

}  // namespace LobbyMap
