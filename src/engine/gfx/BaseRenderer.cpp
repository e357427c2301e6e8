/*
 * Keeps a renderer registered for drawing from OnEnable to OnDisable and works out what it draws
 * with: its own material copy once material() has made one, otherwise the shared one, with a
 * non-empty property block laid over either in a third material. Sort keys are built at each call,
 * so changes to layer, order or position need no notice.
 */
#include "engine/gfx/BaseRenderer.h"

#include "engine/gfx/DrawList.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace engine {

void BaseRenderer::describe(Type<BaseRenderer>& type) {
    type.field("m_material", &BaseRenderer::m_material)
        .field("m_sortingLayer", &BaseRenderer::m_sortingLayer)
        .field("m_sortingOrder", &BaseRenderer::m_sortingOrder);
}

void BaseRenderer::setSharedMaterial(std::shared_ptr<gfx::Material> material) {
    m_material.set(AssetName{}, std::move(material));
    // The own copy was cloned from the old material and would hide the new one in drawMaterial().
    m_instance.reset();
    m_blocked.reset();
}

std::shared_ptr<gfx::Material> BaseRenderer::material() {
    if (!m_instance) {
        m_instance = m_material ? m_material->clone() : std::make_shared<gfx::Material>(gfx::Shader::sprite());
        m_blocked.reset();
    }
    return m_instance;
}

int BaseRenderer::renderLayer() const {
    return object().layer();
}

void BaseRenderer::OnEnable() {
    m_registration = gfx::RenderWorld::instance().add(*this);
}

void BaseRenderer::OnDisable() {
    m_registration.reset();
}

gfx::SortKey BaseRenderer::sortKey(const gfx::RenderContext& context) const {
    return {gfx::sortingLayers::value(m_sortingLayer), m_sortingOrder, context.camera.depthOf(transform().position())};
}

std::shared_ptr<gfx::Material> BaseRenderer::drawMaterial() {
    const std::shared_ptr<gfx::Material>& base = m_instance ? m_instance : m_material.shared();
    if (m_block.empty()) return base;
    // The copy follows the base's shader and values each frame, with the block on top.
    if (!m_blocked) m_blocked = std::make_shared<gfx::Material>(gfx::Shader::sprite());
    *m_blocked = base ? *base : gfx::Material(gfx::Shader::sprite());
    m_block.applyTo(*m_blocked);
    return m_blocked;
}

}  // namespace engine
