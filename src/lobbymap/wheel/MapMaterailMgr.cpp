/*
 * Reuses three materials for a longer run of atlas textures. `SetMaterail` fills a slot,
 * `SetTexture` records which texture it carries, and the shading calls then act only while that
 * texture is still there.
 */
#include "lobbymap/wheel/MapMaterailMgr.h"

namespace LobbyMap {

std::shared_ptr<engine::gfx::Material> MapMaterial::SetTexture(int32_t t,
                                                               const std::shared_ptr<engine::gfx::Texture>& texture,
                                                               glm::vec4 uvWindow) {
    // Leaves the index untouched too, so an empty slot never claims to carry `t`.
    if (!m_Material) return nullptr;
    m_iTextureIndex = t;
    m_Material->setMainTexture(texture);
    m_Material->setMainTextureOffset({uvWindow.x, uvWindow.y});
    m_Material->setMainTextureScale({uvWindow.z, uvWindow.w});
    return m_Material;
}

// Slots need separate materials, since `SetTexture` changes the material in place.
void MapMaterailMgr::SetMaterail(int32_t t, std::shared_ptr<engine::gfx::Material> material) {
    m_MapMaterial[static_cast<size_t>(index(t))].SetMaterail(std::move(material));
}

std::shared_ptr<engine::gfx::Material> MapMaterailMgr::SetTexture(int32_t t,
                                                                  const std::shared_ptr<engine::gfx::Texture>& texture,
                                                                  glm::vec4 uvWindow) {
    return m_MapMaterial[static_cast<size_t>(index(t))].SetTexture(t, texture, uvWindow);
}

// Textures 1 and 4 share slot 1; once 4 is set, asking for 1 gives null.
std::shared_ptr<engine::gfx::Material> MapMaterailMgr::GetMaterail(int32_t t) const {
    return m_MapMaterial[static_cast<size_t>(index(t))].GetMaterial(t);
}

// Shading stays on the material, so it must be set again after a slot changes texture. With
// `maxMap` 3, texture 3 gets 0, 4 gets 0.5 and 5 gets 1.
void MapMaterailMgr::SetMaterialGrayDegreeByMapIndex(int32_t t, int32_t maxMap) {
    const std::shared_ptr<engine::gfx::Material> material = GetMaterail(t);
    if (!material) return;
    if (t <= maxMap) {
        material->setFloat("_GrayDegree", 0.0f);
        // After `SetNewMap`, `_Gray` is left to `Light`.
        if (!m_bNewMap) material->setFloat("_Gray", 1.0f);
    } else if (t == maxMap + 1) {
        material->setFloat("_GrayDegree", 0.5f);
    } else {
        material->setFloat("_GrayDegree", 1.0f);
    }
}

void MapMaterailMgr::Light(float value, int32_t t) {
    const std::shared_ptr<engine::gfx::Material> material = GetMaterail(t);
    if (!material) return;
    material->setFloat("_Gray", value);
    mat = material;
}

}  // namespace LobbyMap
