/*
 * Maps a common interface sound to its clip name, loads the clip from the shared resources and
 * hands it to SoundPlayer.
 */
#include "ui/sound/CPublicSoundPlayMgr.h"

#include <array>

#include "engine/audio/AudioClip.h"
#include "ui/effects/CPublicUseResourceConst.h"
#include "ui/sound/SoundPlayer.h"

namespace ui {

using Const = CPublicUseResourceConst;

void CPublicSoundPlayMgr::playSound(E_PUBLIC_SOUND e_sound) {
    // Indexed by the enum value, so the order must match E_PUBLIC_SOUND: GET_COIN is 6 and picks
    // AUDIO_GET_COIN.
    static constexpr std::array<std::string_view, 8> kNames = {
        Const::AUDIO_CLICK_BUTTON, Const::AUDIO_CLICK_FUNCTION, Const::AUDIO_CLOSE_BUTTON, Const::AUDIO_CLICK_PAG,
        Const::AUDIO_CLICK_LEVEL,  Const::AUDIO_FLY_MAP,        Const::AUDIO_GET_COIN,     Const::AUDIO_GET_DIAMOND};
    const auto index = static_cast<size_t>(e_sound);
    // A negative value becomes huge as size_t and is refused here too.
    if (index >= kNames.size()) return;
    auto clip = CPublicUseResource::getAudioClip(kNames[index]);
    if (!clip) return;
    SoundPlayer::PlaySound(std::move(clip), SoundPlayer::FadeType::None, SoundPlayer::SoundType::Sound, 30,
                           SoundPlayer::kNoDuck);
}

}  // namespace ui
