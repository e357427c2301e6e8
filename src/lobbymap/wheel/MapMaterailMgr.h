#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/gfx/Material.h"
#include "engine/gfx/Texture.h"

namespace LobbyMap {

/// One slot of the material cache: a map material and the texture index it carries now.
class MapMaterial {
public:
    void SetMaterail(std::shared_ptr<engine::gfx::Material> material) { m_Material = std::move(material); }
    /// The slot carries texture `t` now; nothing without a material.
    std::shared_ptr<engine::gfx::Material> SetTexture(int32_t t, const std::shared_ptr<engine::gfx::Texture>& texture,
                                                      glm::vec4 uvWindow);
    std::shared_ptr<engine::gfx::Material> GetMaterial(int32_t t) const {
        return m_iTextureIndex == t ? m_Material : nullptr;
    }
    int32_t _iTextureIndex() const { return m_iTextureIndex; }

private:
    std::shared_ptr<engine::gfx::Material> m_Material;
    int32_t m_iTextureIndex = -1;
};

/// At most three atlas textures resident, texture t in slot t mod 3, each shaded grey or in colour by the
/// player's progress.
class MapMaterailMgr {
public:
    static constexpr int32_t m_iSizeOfMapMaterials = 3;

    void SetMaterail(int32_t t, std::shared_ptr<engine::gfx::Material> material);
    /// `uvWindow` (offset x, y, scale x, y) maps the atlas's 0..1 coordinates into the part of `texture` it fills.
    std::shared_ptr<engine::gfx::Material> SetTexture(int32_t t, const std::shared_ptr<engine::gfx::Texture>& texture,
                                                      glm::vec4 uvWindow = {0, 0, 1, 1});
    std::shared_ptr<engine::gfx::Material> GetMaterail(int32_t t) const;
    /// Full colour up to the map of the highest level `maxMap`, half grey for the one after, grey beyond. The
    /// texture index is compared with a map index, as the progression's value stands.
    void SetMaterialGrayDegreeByMapIndex(int32_t t, int32_t maxMap);
    void Light(float value, int32_t t);
    void SetNewMap() { m_bNewMap = true; }
    const MapMaterial& slot(int32_t t) const { return m_MapMaterial[static_cast<size_t>(index(t))]; }

private:
    static int32_t index(int32_t t) {
        return ((t % m_iSizeOfMapMaterials) + m_iSizeOfMapMaterials) % m_iSizeOfMapMaterials;
    }

    std::array<MapMaterial, m_iSizeOfMapMaterials> m_MapMaterial;
    std::shared_ptr<engine::gfx::Material> mat;
    bool m_bNewMap = false;
};

}  // namespace LobbyMap
