#include "core/resources/ResourceLibrary.h"

#include "engine/audio/AudioClip.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace core {

void ResourceLibrary::describe(engine::Type<ResourceLibrary>& type) {
    type.field("m_ArrSprite", &ResourceLibrary::m_ArrSprite)
        .field("m_ArrObject", &ResourceLibrary::m_ArrObject)
        .field("m_ArrData", &ResourceLibrary::m_ArrData)
        .field("m_ArrMaterial", &ResourceLibrary::m_ArrMaterial);
}

void ResourceLibrary::init() {
    if (!m_ThisSceneObject) m_ThisSceneObject = &object();
    for (const auto& sprite : m_ArrSprite) {
        if (sprite) AddResource(sprite.name().name, sprite.shared());
    }
    if (m_bDoDestroy) m_ArrSprite.clear();
    for (const auto& sound : m_ArrObject) {
        if (sound) AddResource(sound.name().name, sound.shared());
    }
    for (const auto& data : m_ArrData) {
        if (data) AddResource(data.name().name, data.shared());
    }
    for (const auto& material : m_ArrMaterial) {
        if (material) AddResource(material.name().name, material.shared());
    }
    if (m_bDoDestroy) {
        m_ArrObject.clear();
        m_ArrData.clear();
        m_ArrMaterial.clear();
    }
}

void ResourceLibrary::AddResource(const std::string& name, LibraryAsset asset) {
    m_DictipmaryResource.emplace(name, std::move(asset));
}

const LibraryAsset* ResourceLibrary::GetObject(std::string_view name) const {
    return m_DictipmaryResource.get(std::string(name));
}

void ResourceLibrary::DoDestroy() {
    if (m_ThisSceneObject && m_bDoDestroy) engine::destroy(m_ThisSceneObject.get());
}

}  // namespace core
