#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/gfx/ScreenMapping.h"
#include "engine/gfx/Texture.h"

namespace engine::gfx {

/// A picture cut from a texture (usually an atlas page): what sprite renderers and canvas images show. Shared through
/// `shared_ptr`; bundles make them from their sprite index.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    glm::vec4 rect{0.0f};    // x, y, width, height in texture pixels, from the texture's top-left.
    glm::vec2 pivot{0.5f};   // The sprite's origin, as a fraction of its size from the bottom-left.
    glm::vec4 border{0.0f};  // Left, bottom, right, top insets in pixels that nine-slicing keeps unscaled.
    float pixelsPerUnit = kPixelsPerUnit;
    bool opaque = false;  // Every pixel of the rectangle (and of the padding around it) is fully opaque.

    /// The whole texture as one sprite.
    static std::shared_ptr<Sprite> whole(std::shared_ptr<Texture> texture, std::string name = {}) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = std::move(name);
        if (texture) sprite->rect = {0.0f, 0.0f, float(texture->width()), float(texture->height())};
        sprite->texture = std::move(texture);
        return sprite;
    }

    glm::vec2 pixelSize() const { return {rect.z, rect.w}; }
    /// Size in world units.
    glm::vec2 worldSize() const { return pixelSize() / (pixelsPerUnit > 0.0f ? pixelsPerUnit : kPixelsPerUnit); }
    /// Texture coordinates of the rectangle.
    Rect uv() const { return texture ? texture->uvOfPixels(rect) : Rect{{0.0f, 0.0f}, {1.0f, 1.0f}}; }
    /// The rectangle in world units around the pivot.
    Rect localBounds() const {
        const glm::vec2 size = worldSize();
        return Rect::fromSize(-pivot * size, size);
    }
};

}  // namespace engine::gfx
