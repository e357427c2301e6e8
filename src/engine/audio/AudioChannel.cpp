/*
 * Mixes a clip and its one-shots into an interleaved stereo buffer, resampling by linear
 * interpolation. The control methods set up voices, flags, delay and position; render then counts
 * the delay down and passes each voice to renderVoice, whose false result ends that voice. Every
 * voice has its own reader and fractional position, so overlapping plays of one clip keep separate
 * places. Sound is added to the buffer, not written over it.
 */
#include "engine/audio/AudioChannel.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/audio/ClipReader.h"

namespace engine {

struct AudioChannel::Voice {
    // Members initialise in declaration order: clip copies c before reader takes it by move, so
    // clip must stay declared first.
    explicit Voice(std::shared_ptr<AudioClip> c) : clip(c), reader(std::move(c)) {}
    std::shared_ptr<AudioClip> clip;
    ClipReader reader;
    double position = 0.0;  // clip frames
    float scale = 1.0f;
};

AudioChannel::AudioChannel(int outputRate) : m_rate(outputRate) {}
// Defined here because destroying a unique_ptr to Voice needs the complete type, which the header
// only declares.
AudioChannel::~AudioChannel() = default;

void AudioChannel::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip == m_clip) return;
    m_clip = std::move(clip);
    m_main = m_clip ? std::make_unique<Voice>(m_clip) : nullptr;
    m_playing = false;
    m_paused = false;
    m_delayFrames = 0;
}

void AudioChannel::play() {
    play(uint64_t(0));
}

void AudioChannel::playDelayed(double seconds) {
    // Limited to 0 seconds up to one day. At 48000 frames per second, 0.5 seconds gives 24000
    // frames.
    play(uint64_t(std::llround(std::clamp(seconds, 0.0, 86400.0) * m_rate)));
}

void AudioChannel::play(uint64_t delay) {
    // Only a clip that is actually playing rewinds; a paused one keeps its position and resumes
    // there.
    if (m_main && m_playing && !m_paused) m_main->position = 0.0;
    m_playing = m_main != nullptr;
    m_paused = false;
    m_delayFrames = delay;
}

void AudioChannel::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    auto voice = std::make_unique<Voice>(std::move(clip));
    voice->scale = std::max(0.0f, volumeScale);
    m_oneShots.push_back(std::move(voice));
}

void AudioChannel::stop() {
    m_playing = false;
    m_paused = false;
    m_delayFrames = 0;
    if (m_main) m_main->position = 0.0;
    m_oneShots.clear();
}

void AudioChannel::pause() {
    if (isPlaying()) m_paused = true;
}

void AudioChannel::unPause() {
    m_paused = false;
}

bool AudioChannel::isPlaying() const {
    return !m_paused && (m_playing || !m_oneShots.empty());
}

double AudioChannel::time() const {
    // m_main exists exactly when m_clip does, so testing one covers both.
    return m_main ? m_main->position / m_clip->rate() : 0.0;
}

void AudioChannel::setTime(double seconds) {
    if (!m_main) return;
    m_main->position = std::clamp(std::isfinite(seconds) ? seconds : 0.0, 0.0, m_clip->length()) * m_clip->rate();
}

void AudioChannel::render(float* out, int frames) {
    if (m_paused) return;
    // Mute only zeroes the gain; voices still advance, so unmuting joins the sound where it would
    // have been.
    const float gain = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (m_playing && m_main) {
        // A delay may end inside a block. With 700 frames of delay and blocks of 512, the first
        // block leaves 188; the second skips 188 frames and mixes 324.
        const int wait = int(std::min<uint64_t>(m_delayFrames, uint64_t(frames)));
        m_delayFrames -= uint64_t(wait);
        if (wait < frames && !renderVoice(*m_main, loop, out + size_t(wait) * 2, frames - wait, gain)) {
            m_playing = false;
            m_main->position = 0.0;
        }
    }
    // One-shots ignore both the delay and the loop flag, and are erased once they end.
    std::erase_if(m_oneShots, [&](const std::unique_ptr<Voice>& voice) {
        return !renderVoice(*voice, false, out, frames, gain * voice->scale);
    });
}

bool AudioChannel::renderVoice(Voice& voice, bool looping, float* out, int frames, float gain) {
    const AudioClip& clip = *voice.clip;
    const double length = double(clip.frames());
    // Clip frames per output frame: a 22050 Hz clip in a 44100 Hz mix at pitch 1 advances by 0.5.
    // Pitch 0 holds the position.
    const double step = double(clip.rate()) / m_rate * std::clamp(pitch, 0.0f, kMaxPitch);
    // For mono this is 0, so both sides read the same sample.
    const int last = clip.channels() - 1;
    for (int k = 0; k < frames; ++k) {
        if (voice.position >= length) {
            if (!looping) return false;
            // The overshoot is kept to avoid a jump in timing: position 100.5 in a clip of 100
            // frames becomes 0.5.
            voice.position = std::fmod(voice.position, length);
        }
        const auto index = int64_t(voice.position);
        const float* a = voice.reader.frame(index);
        if (!a) {
            if (voice.reader.failed()) base::log::warn("sound {}: corrupt audio data, stopped", clip.name());
            return false;
        }
        float left = a[0];
        float right = a[last];
        const auto frac = float(voice.position - double(index));
        if (frac > 0.0f) {
            if (const float* b = voice.reader.frame(index + 1)) {
                left += (b[0] - left) * frac;
                right += (b[last] - right) * frac;
            }
        }
        out[2 * k] += left * gain;
        out[2 * k + 1] += right * gain;
        voice.position += step;
    }
    // An end reached on the block's last frame is reported now, not one block later.
    if (voice.position < length) return true;
    if (looping) voice.position = std::fmod(voice.position, length);
    return looping;
}

}  // namespace engine
