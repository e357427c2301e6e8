#pragma once
#include <memory>
#include <string>

#include "engine/gfx/Material.h"
#include "engine/gfx/PropertyBlock.h"
#include "engine/gfx/RenderWorld.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {

/// What sprite, mesh and particle renderers share: a material, a place on the sorting scale, and drawing while
/// active and enabled. Cameras select it by its object's layer. Without a material it draws with the shared
/// "Sprites/Default" one.
class BaseRenderer : public Component, public gfx::IRenderable {
public:
    static void describe(Type<BaseRenderer>& type);

    /// The material as stored, shared with other renderers; null for the default.
    const std::shared_ptr<gfx::Material>& sharedMaterial() const { return m_material.shared(); }
    void setSharedMaterial(std::shared_ptr<gfx::Material> material);
    /// This renderer's own copy of its material, made on first use; changing it changes this renderer alone.
    std::shared_ptr<gfx::Material> material();

    const std::string& sortingLayerName() const { return m_sortingLayer; }
    void setSortingLayerName(std::string name) { m_sortingLayer = std::move(name); }
    int sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int order) { m_sortingOrder = order; }

    void setPropertyBlock(gfx::PropertyBlock block) { m_block = std::move(block); }
    const gfx::PropertyBlock& propertyBlock() const { return m_block; }

    // gfx::IRenderable
    int renderLayer() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Sorting layer and order, and the distance of the object in front of the camera.
    gfx::SortKey sortKey(const gfx::RenderContext& context) const;
    /// The material to draw with this frame: the block over the own or shared material; null for the default.
    std::shared_ptr<gfx::Material> drawMaterial();

private:
    AssetRef<gfx::Material> m_material;
    std::string m_sortingLayer = "Default";
    int m_sortingOrder = 0;
    std::shared_ptr<gfx::Material> m_instance;
    gfx::PropertyBlock m_block;
    std::shared_ptr<gfx::Material> m_blocked;  // The material with the block laid over it.
    gfx::RenderRegistration m_registration;
};

}  // namespace engine
