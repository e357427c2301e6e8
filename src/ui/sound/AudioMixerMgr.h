#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "engine/audio/AudioMixer.h"

namespace GameMixer {

/// The game's mixer: the data asset "GameAudioMixer" of the shared interface resources, made heard on the engine's
/// audio system, with its three output groups and its exposed volumes. Without that asset every call does nothing and
/// every group is empty, so players use the direct output.
class AudioMixerMgr {
public:
    enum class EMixerGroupOutput { MUSIC = 0, SOUND = 1, SOUND_DUCK = 2, COUNT = 3 };
    enum class SoundType { Music = 0, Sound = 1, RecycleOnClear = 2 };

    static constexpr std::string_view MIXER_GAME = "GameAudioMixer";
    static constexpr std::array<std::string_view, 3> GROUP_NAMES = {"MusicOutput", "SoundOutput", "SoundDuckSend"};

    /// The one manager, made on first use. It looks for the mixer until it finds one.
    static AudioMixerMgr& Instance();
    /// Forgets the mixer (tests, a new audio system).
    static void reset();

    /// `Music` sets "MusicVolume", the other types "SoundVolume" and "SoundVolumeDuck", in decibels of the 0..1 value.
    void setVolume(SoundType type, float volume);
    /// The music under a ducking sound plays at `volume`: "DuckSendLevel" becomes the decibels of 1 − `volume`.
    void setMusicFadeVolume(float volume);
    engine::AudioMixerGroup getMixerGroup(EMixerGroupOutput group);
    std::shared_ptr<engine::AudioMixer> mixer();

    /// −80 dB at 0 to 0 dB at 1, straight in between; the value is clamped to 0..1.
    static float toDecibels(float volume);

private:
    bool find();

    std::shared_ptr<engine::AudioMixer> m_mixerGameMixer;
    std::array<engine::AudioMixerGroup, 3> m_mixerGroupOutput;
};

}  // namespace GameMixer
