#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/TypeFwd.h"
#include "slot/sound/MachineSound.h"

namespace GameService003 {

/// The machine's sounds: its music, the rolling loop while reels turn, and the single sounds.
class SoundMgr final : public slot::MachineSound {
public:
    static void describe(engine::Type<SoundMgr>& type);
    static SoundMgr* Instance();

    static constexpr float kWinDuck = 0.6f;

    /// Once on the sound channel; the win sound ducks the music to 0.6 and replaces a win sound still playing.
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
    /// The background music, or the rolling loop (resumed when it exists).
    void PlayMusic(const std::shared_ptr<engine::AudioClip>& clip);
    void StopMusic(const std::shared_ptr<engine::AudioClip>& clip);

    engine::AssetRef<engine::AudioClip> m_audioBGM, m_audioStart, m_audioRolling, m_audioStop, m_audioWild, m_audioWin;
};

}  // namespace GameService003
