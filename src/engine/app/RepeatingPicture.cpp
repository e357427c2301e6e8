/*
 * Copies a sprite's pixels out of its atlas page into a texture that wraps, hands it to the
 * `RawImage` on the same object in `Awake`, then shifts that image's UV window each frame in
 * `Update`.
 */
#include "engine/app/RepeatingPicture.h"

#include <cmath>

#include "base/Log.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/RawImage.h"

namespace engine {

void RepeatingPicture::describe(Type<RepeatingPicture>& type) {
    type.field("m_sprite", &RepeatingPicture::m_sprite).field("m_scroll", &RepeatingPicture::m_scroll);
}

std::shared_ptr<gfx::Texture> RepeatingPicture::repeatingTexture(const gfx::Sprite& sprite) {
    const gfx::Image* page = sprite.texture ? sprite.texture->image() : nullptr;
    if (!page) return nullptr;
    // The rectangle is x, y, width, height in page pixels, rounded because pixels are copied by
    // whole coordinates.
    const glm::ivec4 r(glm::round(sprite.rect));
    gfx::Image tile({r.z, r.w});
    for (int y = 0; y < r.w; ++y) {
        for (int x = 0; x < r.z; ++x) tile.set(x, y, page->at(r.x + x, r.y + y));
    }
    auto texture = gfx::Texture::create(std::move(tile), sprite.name + " (repeating)");
    texture->setWrap(gfx::WrapMode::Repeat);
    return texture;
}

void RepeatingPicture::Awake() {
    auto* raw = getComponent<RawImage>();
    const gfx::Sprite* sprite = m_sprite.get();
    std::shared_ptr<gfx::Texture> texture = sprite ? repeatingTexture(*sprite) : nullptr;
    // Either part missing leaves the raw image as it was.
    if (!raw || !texture) {
        base::log::warn("{}: a repeating picture needs a raw image and a sprite", object().path());
        return;
    }
    raw->setTexture(std::move(texture));
}

void RepeatingPicture::Update() {
    auto* raw = getComponent<RawImage>();
    if (!raw || m_scroll == glm::vec2(0.0f)) return;
    glm::vec4 window = raw->uvRect();
    // Scaled by the frame's time, so the speed does not depend on the frame rate: 0.3 a second
    // moves 0.01 in a frame of 1/30 s.
    const glm::vec2 moved = glm::vec2(window) + m_scroll * world().clock().deltaTime();
    // Whole turns change nothing on a repeating picture, and dropping them keeps the offset precise.
    window.x = moved.x - std::floor(moved.x);
    // `floor` rounds downwards, so both directions wrap into 0 to 1: 1.005 becomes 0.005, and
    // -0.25 becomes -0.25 + 1 = 0.75.
    window.y = moved.y - std::floor(moved.y);
    raw->setUvRect(window);
}

}  // namespace engine
