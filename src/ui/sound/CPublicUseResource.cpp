/*
 * Fetches shared clips and sprites by name from one resource class of the ResourceManager, and
 * plays the common interface sounds with clips obtained that way.
 */
#include "ui/sound/CPublicUseResource.h"

#include <array>

#include "core/resources/ResourceManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/gfx/Sprite.h"
#include "ui/effects/CPublicUseResourceConst.h"
#include "ui/sound/SoundPlayer.h"

namespace ui {

using Const = CPublicUseResourceConst;

// The template argument fixes the type asked for; callers must be ready for null, as playSound is.
std::shared_ptr<engine::AudioClip> CPublicUseResource::getAudioClip(std::string_view name) {
    return core::ResourceManager::getInstance().Get<engine::AudioClip>(Const::CLASS_NAME, name);
}

std::shared_ptr<engine::gfx::Sprite> CPublicUseResource::getSprite(std::string_view name) {
    return core::ResourceManager::getInstance().Get<engine::gfx::Sprite>(Const::CLASS_NAME, name);
}

std::shared_ptr<engine::gfx::Sprite> CPublicUseResource::getDefaultHead() {
    return getSprite(Const::DEFAULT_HEAD_ICON);
}

void CPublicSoundPlayMgr::playSound(E_PUBLIC_SOUND e_sound) {
    // The position is the enum value: FLY_MAP is 5 and picks AUDIO_FLY_MAP. A new sound needs its
    // name at the same place and a larger array size.
    static constexpr std::array<std::string_view, 8> kNames = {
        Const::AUDIO_CLICK_BUTTON, Const::AUDIO_CLICK_FUNCTION, Const::AUDIO_CLOSE_BUTTON, Const::AUDIO_CLICK_PAG,
        Const::AUDIO_CLICK_LEVEL,  Const::AUDIO_FLY_MAP,        Const::AUDIO_GET_COIN,     Const::AUDIO_GET_DIAMOND};
    const auto index = static_cast<size_t>(e_sound);
    // The cast turns a negative value into a huge index, so this one test covers both ends.
    if (index >= kNames.size()) return;
    auto clip = CPublicUseResource::getAudioClip(kNames[index]);
    if (!clip) return;
    SoundPlayer::PlaySound(std::move(clip), SoundPlayer::FadeType::None, SoundPlayer::SoundType::Sound, 30,
                           SoundPlayer::kNoDuck);
}

}  // namespace ui
