#pragma once
#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "engine/gfx/Material.h"
#include "engine/gfx/MeshFilter.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "lobbymap/wheel/MapMassData.h"

namespace LobbyMap {

/// The quad of one sector: a trapezoid whose short edge faces the wheel's centre, showing one atlas cell.
class ISectorMesh {
public:
    virtual ~ISectorMesh() = default;
    virtual void SetUVByIndex(glm::vec4 rect) = 0;
    virtual void SetUVByIndex(const MapMassData& cell) { SetUVByIndex(cell.m_rectTexture); }
    virtual void Create(engine::Object& object, float lower, float upper, float height, const MapMassData& cell,
                        float z) = 0;
    virtual void SetMaterial(std::shared_ptr<engine::gfx::Material> material) = 0;
    virtual void SetSprite(std::shared_ptr<engine::gfx::Sprite> sprite) = 0;
};

/// The four corners of a sector quad: lower-left, lower-right, upper-right, upper-left.
std::array<glm::vec3, 4> sectorCorners(float lower, float upper, float height, float z);

/// Base of the components that stand for a sector.
class ASectorMesh : public engine::Component {
public:
    static void describe(engine::Type<ASectorMesh>& type);
    virtual void SetUVByIndex(glm::vec4 rect) = 0;
    virtual void SetUVByIndex(const MapMassData& cell) = 0;
    virtual void Create(engine::Object& object, float lower, float upper, float height, const MapMassData& cell,
                        float z) = 0;

protected:
    engine::AssetRef<engine::gfx::Sprite> m_Sprite;
    engine::AssetRef<engine::gfx::Material> m_Material;
};

/// One sector of a block: passes its material, sprite and cell to the drawer on its object.
class Sector : public ASectorMesh {
public:
    static void describe(engine::Type<Sector>& type);

    void SetUVByIndex(glm::vec4 rect) override;
    void SetUVByIndex(const MapMassData& cell) override;
    void Create(engine::Object& object, float lower, float upper, float height, const MapMassData& cell,
                float z) override;
    void setMaterial(std::shared_ptr<engine::gfx::Material> material);
    const std::shared_ptr<engine::gfx::Material>& material() const { return m_Material.shared(); }
    void setSprite(std::shared_ptr<engine::gfx::Sprite> sprite);
    void SetMesh(ISectorMesh* mesh) { m_Mesh = mesh; }
    ISectorMesh* mesh();

private:
    ISectorMesh* m_Mesh = nullptr;  // a component of the same object
};

/// The interface-image drawer: rewrites its image's quad into the sector's trapezoid. The image draws the map
/// material's texture (it has no sprite of its own).
class SectorMesh2D : public engine::Component, public engine::IMeshModifier, public ISectorMesh {
public:
    static void describe(engine::Type<SectorMesh2D>& type);

    void SetUVByIndex(glm::vec4 rect) override;
    using ISectorMesh::SetUVByIndex;
    void Create(engine::Object& object, float lower, float upper, float height, const MapMassData& cell,
                float z) override;
    void SetMaterial(std::shared_ptr<engine::gfx::Material> material) override;
    void SetSprite(std::shared_ptr<engine::gfx::Sprite> sprite) override;
    void modifyMesh(engine::UiMesh& mesh) override;

    const std::array<glm::vec3, 4>& vertices() const { return m_vertices; }
    const std::array<glm::vec2, 4>& uv() const { return m_uv; }

private:
    engine::Image* image();

    engine::Ref<engine::Image> m_image;
    std::shared_ptr<engine::gfx::Sprite> m_Sprite;
    std::array<glm::vec3, 4> m_vertices{};
    std::array<uint32_t, 6> m_trangles{0, 2, 1, 0, 3, 2};
    std::array<glm::vec2, 4> m_uv{};
};

/// The 3D drawer: a mesh filter and renderer on the sector's object.
class SectorMesh : public engine::Component, public ISectorMesh {
public:
    static void describe(engine::Type<SectorMesh>& type);

    void SetUVByIndex(glm::vec4 rect) override;
    using ISectorMesh::SetUVByIndex;
    void Create(engine::Object& object, float lower, float upper, float height, const MapMassData& cell,
                float z) override;
    void SetMaterial(std::shared_ptr<engine::gfx::Material> material) override;
    void SetSprite(std::shared_ptr<engine::gfx::Sprite> /*sprite*/) override {}

private:
    engine::Ref<engine::MeshRenderer> m_oMeshRenderer;
    engine::Ref<engine::MeshFilter> m_oMeshFilter;
    std::shared_ptr<engine::gfx::Material> m_Material;
};

/// A stand-alone quad of a sector's shape on its own object; the wheel does not use it.
class MapMesh : public engine::Component {
public:
    static void describe(engine::Type<MapMesh>& type);
    void Create(float lower, float upper, float height, const MapMassData& cell, float z);
    /// Texture coordinates of a cell, inset at the top only.
    void SetUVByIndex(glm::vec4 rect);
    void SetUVByIndex(const MapMassData& cell) { SetUVByIndex(cell.m_rectTexture); }

private:
    engine::Ref<engine::MeshRenderer> m_oMeshRenderer;
    engine::Ref<engine::MeshFilter> m_oMeshFilter;
    engine::AssetRef<engine::gfx::Material> m_Material;
};

}  // namespace LobbyMap
