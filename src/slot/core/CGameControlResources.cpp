#include "slot/core/CGameControlResources.h"

#include "core/resources/ResourceManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Template.h"

namespace slot {

void CGameControlResources::addResource(engine::Object& object) {
    core::ResourceManager::getInstance().AddResourceLibrary(CALSS_NAME, object);
}

std::shared_ptr<engine::AudioClip> CGameControlResources::getSound(std::string_view key) {
    return core::ResourceManager::getInstance().Get<engine::AudioClip>(CALSS_NAME, key);
}

std::shared_ptr<engine::gfx::Sprite> CGameControlResources::getSprite(std::string_view key) {
    return core::ResourceManager::getInstance().Get<engine::gfx::Sprite>(CALSS_NAME, key);
}

void CGameControlResources::clearResource() {
    core::ResourceManager::getInstance().ClearGallery(CALSS_NAME);
}

}  // namespace slot
