#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/gfx/Material.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Color.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Canvas;

/// A component that changes a graphic's geometry after the graphic has built it (a custom mesh, an effect). It runs
/// whenever the graphic on its object rebuilds, while it is active and enabled; call `Graphic::setVerticesDirty`
/// when its own values change.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void modifyMesh(UiMesh& mesh) = 0;
};

/// Base of everything a canvas draws: a colour, an optional material, whether it takes part in hit-testing, and
/// its geometry, built in the object's rectangle and kept until something it depends on changes.
class Graphic : public Component {
public:
    static void describe(Type<Graphic>& type);

    glm::vec4 color() const { return m_color; }
    void setColor(glm::vec4 color);
    /// A second colour multiplied in by controls (colour-tint transitions), so `color` keeps what content set.
    glm::vec4 tint() const { return m_tint; }
    void setTint(glm::vec4 tint);

    /// The material drawn with; null for the shared canvas material.
    const std::shared_ptr<gfx::Material>& material() const { return m_material.shared(); }
    void setMaterial(std::shared_ptr<gfx::Material> material);
    /// Whether the pointer can hit it. A hit graphic blocks what lies below even when fully transparent.
    bool raycastTarget() const { return m_raycastTarget; }
    void setRaycastTarget(bool on) { m_raycastTarget = on; }

    /// What it draws with: its material, or one its own settings choose (an additive blend).
    virtual const std::shared_ptr<gfx::Material>& drawMaterial() const { return material(); }
    /// The texture of parts that name none; null draws white.
    virtual std::shared_ptr<gfx::Texture> mainTexture() const { return nullptr; }
    /// Whether a point in the rectangle's local space (canvas units from the pivot) counts as a hit.
    virtual bool hitsLocal(glm::vec2 local) const;

    /// The nearest enabled canvas up the tree, or null: found anew each time, so re-parenting needs no notice.
    Canvas* canvas() const;

    /// The geometry is built again before it is next drawn.
    void setVerticesDirty() { m_dirty = true; }
    /// The geometry in the rectangle's local space, rebuilt first when needed.
    const UiMesh& mesh();

protected:
    /// Whether the geometry must be built again for a reason the graphic tracks itself (a glyph atlas restart).
    virtual bool meshStale() const { return false; }
    /// Builds the geometry; the default is one quad over the rectangle.
    virtual void populateMesh(UiMesh& mesh);
    void OnEnable() override { setVerticesDirty(); }
    void rectChanged() override { setVerticesDirty(); }

    Color m_color;
    AssetRef<gfx::Material> m_material;
    bool m_raycastTarget = true;

private:
    glm::vec4 m_tint{1.0f};
    UiMesh m_mesh;
    bool m_dirty = true;
    uint64_t m_builtRevision = ~uint64_t(0);
};

}  // namespace engine
