#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class ClipReader;

/// One audio source: a clip that plays, loops, pauses and seeks, plus any number of overlapping one-shots, at a volume
/// and pitch, into a mixer group. Made by `AudioSystem::createChannel`; it advances only while the system updates,
/// so its position follows the game clock whether or not a sound device is open. Engine thread only.
///
/// `play` starts from the current position (0 after `stop` or the clip's end) and restarts from 0 when already
/// playing; it resumes a paused channel.
class AudioChannel {
public:
    /// `outputRate`: frames per second of the mix this channel plays into.
    explicit AudioChannel(int outputRate);
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    void setClip(std::shared_ptr<AudioClip> clip);  // stops the clip that played
    const std::shared_ptr<AudioClip>& clip() const { return m_clip; }
    std::string clipName() const { return m_clip ? m_clip->name() : std::string(); }
    double clipLength() const { return m_clip ? m_clip->length() : 0.0; }  // seconds

    void play();
    /// Starts after `seconds` of game time.
    void playDelayed(double seconds);
    /// Starts after `delay` frames at the system's output rate.
    void play(uint64_t delay);
    /// Plays `clip` once over whatever else sounds, at `volumeScale` times the channel's volume.
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    void stop();  // the clip and the one-shots; the position returns to 0
    void pause();
    void unPause();
    /// True while the clip (or a one-shot) plays or waits for its delay; false when paused.
    bool isPlaying() const;
    bool isPaused() const { return m_paused; }

    /// Play position of the clip in seconds; set it clamped to 0..length.
    double time() const;
    void setTime(double seconds);

    bool loop = false;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // speed factor, 0..kMaxPitch
    bool mute = false;
    AudioMixerGroup output;  // empty: the direct output

    static constexpr float kMaxPitch = 3.0f;

    /// Adds `frames` interleaved stereo frames of this channel into `out` and advances it. Run by AudioSystem.
    void render(float* out, int frames);
    /// Whether a live audio system mixes this channel.
    bool mixed() const { return !m_mixedBy.expired(); }

private:
    friend class AudioSystem;
    struct Voice;
    bool renderVoice(Voice& voice, bool looping, float* out, int frames, float gain);

    std::shared_ptr<AudioClip> m_clip;
    std::unique_ptr<Voice> m_main;
    std::vector<std::unique_ptr<Voice>> m_oneShots;
    int m_rate;
    bool m_playing = false;
    bool m_paused = false;
    uint64_t m_delayFrames = 0;
    std::weak_ptr<const void> m_mixedBy;  // the lifetime of the system that mixes it
};

}  // namespace engine
