/*
 * Draws one quad from either a texture set by code or the sprite named by content, the texture
 * winning when both exist. `mainTexture` and `populateMesh` must make that choice alike, since the
 * coordinates only fit the texture they were worked out for. The setters mark the vertices dirty
 * so that the quad follows.
 */
#include "engine/ui/RawImage.h"

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace engine {

void RawImage::describe(Type<RawImage>& type) {
    type.base<Graphic>().field("m_uvRect", &RawImage::m_uvRect).field("m_sprite", &RawImage::m_sprite);
}

std::shared_ptr<gfx::Texture> RawImage::mainTexture() const {
    if (m_texture) return m_texture;
    return m_sprite ? m_sprite->texture : nullptr;
}

void RawImage::setTexture(std::shared_ptr<gfx::Texture> texture) {
    m_texture = std::move(texture);
    setVerticesDirty();
}

void RawImage::setSprite(std::shared_ptr<gfx::Sprite> sprite) {
    if (sprite == m_sprite.shared()) return;
    m_sprite.set(sprite ? AssetName{"", sprite->name} : AssetName{}, std::move(sprite));
    setVerticesDirty();
}

void RawImage::setUvRect(glm::vec4 rect) {
    if (rect == m_uvRect) return;
    m_uvRect = rect;
    setVerticesDirty();
}

void RawImage::populateMesh(UiMesh& mesh) {
    const Rect r = transform().rect();
    glm::vec2 uvMin(m_uvRect.x, m_uvRect.y);
    glm::vec2 uvSize(m_uvRect.z, m_uvRect.w);
    if (!m_texture && m_sprite) {
        // The window runs over the picture's own rectangle of its atlas page.
        const gfx::Rect picture = m_sprite->uv();
        const glm::vec2 span = picture.max - picture.min;
        // With a picture from 0.5 to 0.75 of its page, a window starting at 0.5 starts at 0.5 +
        // 0.5 * 0.25 = 0.625.
        uvMin = picture.min + uvMin * span;
        uvSize *= span;
    }
    mesh.addQuad(r.min(), r.max(), uvMin, uvMin + uvSize, m_color);
}

}  // namespace engine
