#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {

/// A sound on an object: the component form of an `AudioChannel`, mixed by `AudioSystem::current()`. No listener is
/// needed: every source is heard at its own volume. With `playOnAwake` it plays its clip whenever it is enabled;
/// disabling it stops it. Stored fields: `clip` (a sound asset), `output` ("Mixer/Group"; empty for the direct
/// output), `loop`, `mute`, `playOnAwake`, `volume`, `pitch`. Methods by name: Play, Stop, Pause, UnPause.
class AudioSource : public Component {
public:
    static void describe(Type<AudioSource>& type);

    std::shared_ptr<AudioClip> clip() const { return m_clip.shared(); }
    void setClip(std::shared_ptr<AudioClip> clip);
    std::string clipName() const { return channel().clipName(); }
    double clipLength() const { return channel().clipLength(); }

    void play() { channel().play(); }
    /// Starts after `delay` frames at the mix rate (`AudioSystem::sampleRate`).
    void play(uint64_t delay) { channel().play(delay); }
    void playDelayed(double seconds) { channel().playDelayed(seconds); }
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    void stop() { channel().stop(); }
    void pause() { channel().pause(); }
    void unPause() { channel().unPause(); }
    bool isPlaying() const { return channel().isPlaying(); }

    double time() const { return channel().time(); }
    void setTime(double seconds) { channel().setTime(seconds); }
    bool loop() const { return m_loop; }
    void setLoop(bool loop);
    float volume() const { return m_volume; }
    void setVolume(float volume);
    float pitch() const { return m_pitch; }
    void setPitch(float pitch);
    bool mute() const { return m_mute; }
    void setMute(bool mute);
    bool playOnAwake() const { return m_playOnAwake; }
    void setPlayOnAwake(bool play) { m_playOnAwake = play; }
    /// The mixer group it plays into; empty for the direct output.
    AudioMixerGroup output() const { return channel().output; }
    void setOutput(AudioMixerGroup group);

    /// The channel itself, for code that mixes without a component's lifetime rules.
    AudioChannel& channel() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Play() { play(); }
    void Stop() { stop(); }
    void Pause() { pause(); }
    void UnPause() { unPause(); }
    void apply();

    AssetRef<AudioClip> m_clip;
    std::string m_output;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnAwake = true;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    mutable std::shared_ptr<AudioChannel> m_channel;
};

/// Registers the audio types and the asset kind "sounds" (Ogg Vorbis files in a bundle).
void registerAudioTypes();

}  // namespace engine
