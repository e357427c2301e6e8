/*
 * Builds and caches the mesh of a drawable element. `mesh` rebuilds on demand when the dirty flag
 * is set, the rectangle's revision has moved or `meshStale` says so, and then lets active
 * modifiers on the same object alter the result. The colour is baked into the vertices, so
 * changing it marks the mesh dirty, while the tint is kept apart.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Graphic::describe(Type<Graphic>& type) {
    type.field("m_color", &Graphic::m_color)
        .field("m_material", &Graphic::m_material)
        .field("m_raycastTarget", &Graphic::m_raycastTarget);
}

void Graphic::setColor(glm::vec4 color) {
    if (color == m_color) return;
    m_color = color;
    setVerticesDirty();
}

void Graphic::setTint(glm::vec4 tint) {
    m_tint = tint;  // Applied at drawing time: no rebuild.
}

void Graphic::setMaterial(std::shared_ptr<gfx::Material> material) {
    m_material.set({}, std::move(material));
}

bool Graphic::hitsLocal(glm::vec2 local) const {
    return transform().rect().contains(local);
}

Canvas* Graphic::canvas() const {
    // Starts at the object itself and passes over disabled canvases, so a nested canvas that is
    // switched off hands its graphics to the one above.
    for (Object* at = &object(); at; at = at->parent()) {
        if (Canvas* found = at->getComponent<Canvas>(); found && found->enabled()) return found;
    }
    return nullptr;
}

const UiMesh& Graphic::mesh() {
    // Read before building: if the rectangle changes meanwhile, the stored revision is already old
    // and the next call rebuilds.
    const uint64_t revision = transform().rectRevision();
    if (!m_dirty && revision == m_builtRevision && !meshStale()) return m_mesh;
    m_mesh.clear();
    populateMesh(m_mesh);
    std::vector<IMeshModifier*> modifiers;
    object().getComponents(modifiers);
    for (IMeshModifier* modifier : modifiers) {
        auto* component = dynamic_cast<Component*>(modifier);
        if (!component || !component->isActiveAndEnabled()) continue;
        modifier->modifyMesh(m_mesh);
        m_mesh.opaque = false;  // What a modifier made of it is not known to be opaque.
    }
    m_dirty = false;
    m_builtRevision = revision;
    return m_mesh;
}

void Graphic::populateMesh(UiMesh& mesh) {
    const Rect r = transform().rect();
    mesh.addQuad(r.min(), r.max(), {0, 0}, {1, 1}, m_color);
}

}  // namespace engine
