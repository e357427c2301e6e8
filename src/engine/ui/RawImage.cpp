#include "engine/ui/RawImage.h"

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace engine {

void RawImage::describe(Type<RawImage>& type) {
    type.base<Graphic>().field("m_uvRect", &RawImage::m_uvRect);
}

void RawImage::setTexture(std::shared_ptr<gfx::Texture> texture) {
    m_texture = std::move(texture);
}

void RawImage::setUvRect(glm::vec4 rect) {
    if (rect == m_uvRect) return;
    m_uvRect = rect;
    setVerticesDirty();
}

void RawImage::populateMesh(UiMesh& mesh) {
    const Rect r = transform().rect();
    const glm::vec2 uvMin(m_uvRect.x, m_uvRect.y);
    mesh.addQuad(r.min(), r.max(), uvMin, uvMin + glm::vec2(m_uvRect.z, m_uvRect.w), m_color);
}

}  // namespace engine
