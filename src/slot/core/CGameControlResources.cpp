/*
 * Passes the control panel's asset calls to the shared ResourceManager under one library key, so
 * callers name just the asset. addResource has to run before getSound or getSprite can find that
 * library's content, and clearResource drops it again. A bundle lookup and a button helper stand
 * apart from this.
 */
#include "slot/core/CGameControlResources.h"

#include <algorithm>
#include <cctype>

#include "assets/download/CVerification.h"
#include "core/resources/ResourceManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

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

bool CGameControlResources::bundleListed(std::string_view bundle) {
    std::string name(bundle);
    // The lookup uses the lower-case name, so "MyDialog" is asked for as "mydialog". The unsigned
    // char matters: tolower is undefined for a negative char.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return assets::CVerification::GetInstance().GetEntry(name) != nullptr;
}

void CGameControlResources::clearResource() {
    core::ResourceManager::getInstance().ClearGallery(CALSS_NAME);
}

void CGameControlResources::setButtonSprite(engine::Button& button, std::shared_ptr<engine::gfx::Sprite> highlighted,
                                            std::shared_ptr<engine::gfx::Sprite> pressed,
                                            std::shared_ptr<engine::gfx::Sprite> disabled) {
    // highlighted is copied here because the image still needs it below.
    button.setStateSprites(highlighted, std::move(pressed), std::move(disabled));
    if (auto* image = button.object().getComponent<engine::Image>()) {
        image->setSprite(std::move(highlighted));
        // Comes after setSprite, so that the size is taken from the new picture.
        image->setNativeSize();
    }
}

}  // namespace slot
