/*
 * Looks up clips and sprites in one library of the shared ResourceManager, the template argument
 * choosing the kind. getDefaultHead goes through getSprite, so its result can be null in the same
 * way.
 */
#include "ui/effects/CPublicUseResource.h"

#include "core/resources/ResourceManager.h"
#include "ui/effects/CPublicUseResourceConst.h"

namespace ui {

std::shared_ptr<engine::AudioClip> CPublicUseResource::getAudioClip(std::string_view name) {
    return core::ResourceManager::getInstance().Get<engine::AudioClip>(CPublicUseResourceConst::CLASS_NAME, name);
}

std::shared_ptr<engine::gfx::Sprite> CPublicUseResource::getSprite(std::string_view name) {
    return core::ResourceManager::getInstance().Get<engine::gfx::Sprite>(CPublicUseResourceConst::CLASS_NAME, name);
}

std::shared_ptr<engine::gfx::Sprite> CPublicUseResource::getDefaultHead() {
    return getSprite(CPublicUseResourceConst::DEFAULT_HEAD_ICON);
}

}  // namespace ui
