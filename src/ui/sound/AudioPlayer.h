#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class Object;
}  // namespace engine

namespace ui {

/// One audio channel: an engine audio source added to a scene object, with a paused flag of its own and a safe
/// position setter. Once the source is gone (its object destroyed, or `Destory`), every call does nothing and every
/// read gives its neutral answer. Shared by the sound pools, the music and the players that screens keep.
class AudioPlayer {
public:
    /// Shortest clip whose position can be set; the position stays this far before the end.
    static constexpr double kEndMargin = 0.01;

    explicit AudioPlayer(engine::Object& object);

    bool exists() const;
    std::shared_ptr<engine::AudioClip> clip() const;
    void clip(std::shared_ptr<engine::AudioClip> clip);
    bool isPlaying() const;
    bool loop() const;
    void loop(bool loop);
    double time() const;
    /// Clamped to 0 .. length − `kEndMargin`, clearing the paused flag; with no clip, or one too short, the position
    /// becomes 0 and the flag stays.
    void time(double seconds);
    float volume() const;
    void volume(float volume);
    bool mute() const;
    void mute(bool mute);
    engine::AudioMixerGroup outputAudioMixerGroup() const;
    /// The group it plays into; an empty group is the direct output.
    void outputAudioMixerGroup(engine::AudioMixerGroup group);
    bool IsPaused() const { return m_bIsPaused; }

    void Play();
    /// Starts after `delay` frames of the mix.
    void Play(uint64_t delay);
    void Stop();
    void Pause();
    void UnPause();
    /// Destroys the audio source and forgets it.
    void Destory();

private:
    engine::AudioSource* source() const;

    engine::Ref<engine::AudioSource> m_orgAudioSource;
    bool m_bIsPaused = false;
};

}  // namespace ui
