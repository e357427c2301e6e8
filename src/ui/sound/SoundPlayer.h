#pragma once
#include <memory>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "ui/sound/AudioMixerMgr.h"
#include "ui/sound/AudioPlayer.h"

namespace engine {
class AudioClip;
}

namespace ui {

/// Marks the object that the game hears through: the sound service's players live on it. One per game, on the main
/// camera's object; disabling it silences nothing already playing but stops new sounds.
class AudioListener : public engine::Component {
public:
    static void describe(engine::Type<AudioListener>&);
};

/// Steps the sound service's fades once a frame; on the listener's object.
class SoundFadeUpdate : public engine::Component {
public:
    static void describe(engine::Type<SoundFadeUpdate>&);
    void Update() override;
};

using AudioPlayerPtr = std::shared_ptr<AudioPlayer>;

/// The sound service of the whole game: three pools of players (music, sounds, and sounds dropped when the pools are
/// cleared) that reuse idle players, frame-counted fades, the mixer group of each player and the ducking of the music
/// under a sound. Engine thread.
class SoundPlayer {
public:
    using SoundType = GameMixer::AudioMixerMgr::SoundType;
    enum class FadeType { None = 0, In = 1, Out = 2 };
    using FadeCallback = base::Callback<AudioPlayerPtr>;

    static constexpr int MAX_AUDIO_NUMBER = 30;  // players per pool; a full pool refuses even with idle players
    /// Ducking off: the usual last argument of the plays.
    static constexpr float kNoDuck = 1.0f;

    struct FadeInfo {
        int m_iTick = 0;
        int m_iFadeTick = 0;  // frames
        FadeType m_eType = FadeType::None;
        AudioPlayerPtr m_AudioSource;
        SoundType m_eSoundType = SoundType::Music;  // recorded, not consulted
        FadeCallback m_uaFadeCallback;              // when a fade-out ends
        bool m_bFreeOnFadeOut = false;              // stop and drop the clip when a fade-out ends
    };

    /// Plays `clip` once; the player, or null when nothing could play (no listener, a full pool). A fade-in starts at
    /// volume 0. `_fBgmFadeVolume` in 0..1 (below 1) sends the sound through the duck group and lowers the music to it.
    static AudioPlayerPtr PlaySound(std::shared_ptr<engine::AudioClip> Clip, FadeType FadeState = FadeType::None,
                                    SoundType Type = SoundType::Sound, int iFadTick = 30,
                                    float _fBgmFadeVolume = kNoDuck);
    /// Stops the player in `_audioLoopRef`, then plays `clip` looping and keeps the new player (or null) there.
    static void PlayLoopSound(std::shared_ptr<engine::AudioClip> Clip, AudioPlayerPtr& _audioLoopRef,
                              FadeType FadeState = FadeType::None, SoundType Type = SoundType::Sound, int iFadTick = 30,
                              float _fBgmFadeVolume = kNoDuck);
    static void PlaySoundFadeIn(const AudioPlayerPtr& Source, int iFadTick, FadeCallback callback = {});
    static void PlaySoundFadeOut(const AudioPlayerPtr& Source, int iFadTick, bool _bFreeSound,
                                 FadeCallback callback = {});
    static void SetMusicVolumn(float Volume);
    static void SetSoundVolumn(float Volume);
    /// Stops and destroys every player of the `Sound` and `RecycleOnClear` pools; music and fades stay.
    static void ClearAllSounds();
    /// Advances every fade by one frame.
    static void UpdateFadeState();

    /// Forgets everything, as a fresh run (tests).
    static void reset();
    static const std::vector<AudioPlayerPtr>& pool(SoundType type);
    static const std::vector<FadeInfo>& fades();
    static float musicVolume();
    static float soundVolume();

private:
    static AudioPlayerPtr play(std::shared_ptr<engine::AudioClip> clip, bool loop, FadeType fade, SoundType type,
                               int fadeTicks, float bgmFadeVolume);
    static bool checkListener();
    static AudioPlayerPtr findPlayer(SoundType type, bool& refused);
    static void reportFullPool();
    static void startFade(const AudioPlayerPtr& player, FadeType type, int ticks, bool free, FadeCallback callback);
};

}  // namespace ui
