/*
 * Wraps one engine audio source that the constructor adds to a scene object. The methods fetch the
 * source anew through source() and check it for null, because the scene object can be destroyed
 * while this player is still held. The paused flag is kept here, beside the engine's own state,
 * and is updated by the playback calls and the position setter.
 */
#include "ui/sound/AudioPlayer.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace ui {

AudioPlayer::AudioPlayer(engine::Object& object) {
    engine::AudioSource& source = object.addComponent<engine::AudioSource>();
    // The channel stays silent until Play is called.
    source.setPlayOnAwake(false);
    m_orgAudioSource = &source;
}

engine::AudioSource* AudioPlayer::source() const {
    return m_orgAudioSource ? m_orgAudioSource.get() : nullptr;
}

bool AudioPlayer::exists() const {
    return source() != nullptr;
}

std::shared_ptr<engine::AudioClip> AudioPlayer::clip() const {
    auto* s = source();
    return s ? s->clip() : nullptr;
}

void AudioPlayer::clip(std::shared_ptr<engine::AudioClip> clip) {
    if (auto* s = source()) s->setClip(std::move(clip));
}

bool AudioPlayer::isPlaying() const {
    auto* s = source();
    return s && s->isPlaying();
}

bool AudioPlayer::loop() const {
    auto* s = source();
    return s && s->loop();
}

void AudioPlayer::loop(bool loop) {
    if (auto* s = source()) s->setLoop(loop);
}

double AudioPlayer::time() const {
    auto* s = source();
    return s ? s->time() : 0.0;
}

void AudioPlayer::time(double seconds) {
    auto* s = source();
    if (!s) return;
    auto c = s->clip();
    // This also protects the clamp below, whose upper bound must not fall under 0.
    if (!c || c->length() <= kEndMargin) {
        s->setTime(0.0);
        return;
    }
    // In a 10 second clip a request for 12 becomes 9.99, and a negative one becomes 0.
    s->setTime(std::clamp(seconds, 0.0, c->length() - kEndMargin));
    m_bIsPaused = false;
}

float AudioPlayer::volume() const {
    auto* s = source();
    return s ? s->volume() : 0.0f;
}

void AudioPlayer::volume(float volume) {
    if (auto* s = source()) s->setVolume(volume);
}

bool AudioPlayer::mute() const {
    auto* s = source();
    return s && s->mute();
}

void AudioPlayer::mute(bool mute) {
    if (auto* s = source()) s->setMute(mute);
}

engine::AudioMixerGroup AudioPlayer::outputAudioMixerGroup() const {
    auto* s = source();
    return s ? s->output() : engine::AudioMixerGroup{};
}

void AudioPlayer::outputAudioMixerGroup(engine::AudioMixerGroup group) {
    if (auto* s = source()) s->setOutput(std::move(group));
}

void AudioPlayer::Play() {
    if (auto* s = source()) s->play();
    m_bIsPaused = false;
}

void AudioPlayer::Play(uint64_t delay) {
    if (auto* s = source()) s->play(delay);
    m_bIsPaused = false;
}

void AudioPlayer::Stop() {
    if (auto* s = source()) s->stop();
    // Cleared even when the source is gone, so IsPaused does not stay true on a dead channel.
    m_bIsPaused = false;
}

void AudioPlayer::Pause() {
    auto* s = source();
    // Unlike the other playback calls, this returns before touching the flag: a channel without a
    // source cannot become paused.
    if (!s) return;
    m_bIsPaused = true;
    s->pause();
}

void AudioPlayer::UnPause() {
    if (auto* s = source()) s->unPause();
    m_bIsPaused = false;
}

void AudioPlayer::Destory() {
    if (auto* s = source()) engine::destroyImmediate(s);
    // With the reference empty, a second call destroys nothing and exists() answers false.
    m_orgAudioSource = nullptr;
    m_bIsPaused = false;
}

}  // namespace ui
