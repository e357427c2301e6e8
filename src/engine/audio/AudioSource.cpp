/*
 * Ties the stored settings of a sound component to the channel that is really played. The channel
 * is made on first use and offered to the current audio system; `Awake` copies the stored fields
 * into it, and after that each setter for clip, loop, mute, volume and pitch writes both sides so
 * they stay equal. Enabling may start the clip and disabling stops it. The registration functions
 * at the end make these types and the sound loader known by name.
 */
#include "engine/audio/AudioSource.h"

#include <stdexcept>

#include "engine/audio/AudioMixerAsset.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"

namespace engine {

void AudioSource::describe(Type<AudioSource>& type) {
    type.field("clip", &AudioSource::m_clip)
        .field("output", &AudioSource::m_output)
        .field("loop", &AudioSource::m_loop)
        .field("mute", &AudioSource::m_mute)
        .field("playOnAwake", &AudioSource::m_playOnAwake)
        .field("volume", &AudioSource::m_volume)
        .field("pitch", &AudioSource::m_pitch);
    type.method("Play", &AudioSource::Play)
        .method("Stop", &AudioSource::Stop)
        .method("Pause", &AudioSource::Pause)
        .method("UnPause", &AudioSource::UnPause);
}

AudioChannel& AudioSource::channel() const {
    // Without an audio system the channel still keeps its state; it advances once a system mixes it.
    if (!m_channel) m_channel = std::make_shared<AudioChannel>(AudioSystem::Options{}.sampleRate);
    // Checked on each call, not just at creation: a channel made before there was a system, or
    // whose system is gone, is handed over the next time anything touches the component.
    if (!m_channel->mixed()) {
        if (AudioSystem* audio = AudioSystem::current()) audio->adopt(m_channel);
    }
    return *m_channel;
}

void AudioSource::apply() {
    AudioChannel& c = channel();
    c.setClip(m_clip.shared());
    c.loop = m_loop;
    c.mute = m_mute;
    c.volume = m_volume;
    c.pitch = m_pitch;
    // A group already set on the channel, for example by `setOutput` before `Awake`, wins over the
    // stored text.
    if (!m_output.empty() && !c.output) {
        // "Mixer/Group": the group of a mixer that the audio system holds.
        const size_t slash = m_output.find('/');
        AudioSystem* audio = AudioSystem::current();
        // The first slash splits the text: "Main/Music" asks for mixer "Main" and group "Music",
        // and "A/B/C" for group "B/C" of mixer "A". With no slash, no system or no such mixer the
        // output is left unset.
        auto mixer = audio && slash != std::string::npos ? audio->mixer(m_output.substr(0, slash)) : nullptr;
        if (mixer) c.output = mixer->group(m_output.substr(slash + 1));
    }
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    // The name is copied out first because the next line moves `clip` away. A null clip is stored
    // under an empty name.
    const std::string name = clip ? clip->name() : std::string();
    m_clip.set({{}, name}, std::move(clip));
    channel().setClip(m_clip.shared());
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    channel().playOneShot(std::move(clip), volumeScale);
}

void AudioSource::setLoop(bool loop) {
    channel().loop = m_loop = loop;
}
void AudioSource::setVolume(float volume) {
    channel().volume = m_volume = volume;
}
void AudioSource::setPitch(float pitch) {
    channel().pitch = m_pitch = pitch;
}
void AudioSource::setMute(bool mute) {
    channel().mute = m_mute = mute;
}
void AudioSource::setOutput(AudioMixerGroup group) {
    channel().output = std::move(group);
}

void AudioSource::Awake() {
    apply();
}

void AudioSource::OnEnable() {
    // Looks at the channel's clip, which `apply` fills from the stored field or `setClip` sets
    // directly.
    if (m_playOnAwake && channel().clip()) channel().play();
}

void AudioSource::OnDisable() {
    channel().stop();
}

void AudioSource::OnDestroy() {
    // The system holds channels weakly, so releasing this pointer is what takes the sound out of
    // the mix. Calling `channel()` afterwards would build a new one with default settings.
    m_channel.reset();
}

void registerMixerTypes() {
    registerEnum<AudioMixer::Target>("engine::AudioMixerTarget", {{"Volume", AudioMixer::Target::Volume},
                                                                  {"SendLevel", AudioMixer::Target::SendLevel}});
    registerType<AudioMixerAsset>("engine::AudioMixerAsset");
}

void registerAudioTypes() {
    registerMixerTypes();
    registerType<AudioSource>("engine::AudioSource");
    registerAssetKind<AudioClip>("sounds", [](const AssetRequest& request) -> std::shared_ptr<void> {
        const std::string bytes = request.readFile ? request.readFile(request.file) : std::string();
        auto decoded =
            AudioClip::fromOgg(request.name.name, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
        // Turns a decoding error into an exception, so the loader returns a clip or throws, but
        // never hands back null for bad data.
        if (!decoded) throw std::runtime_error(decoded.error);
        return decoded.clip;
    });
}

}  // namespace engine
