/*
 * Finds or creates the game's mixer on the current audio system and sets its exposed volumes in
 * decibels. The public setters and getters go through find first, which caches the mixer and its
 * output groups, so no separate set-up call is needed and a failed search is repeated on the next
 * call.
 */
#include "ui/sound/AudioMixerMgr.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/audio/AudioSystem.h"
#include "ui/effects/CPublicUseResourceConst.h"

namespace GameMixer {

namespace {
std::unique_ptr<AudioMixerMgr>& instance() {
    static std::unique_ptr<AudioMixerMgr> mgr;
    return mgr;
}
}  // namespace

AudioMixerMgr& AudioMixerMgr::Instance() {
    if (!instance()) instance() = std::make_unique<AudioMixerMgr>();
    return *instance();
}

void AudioMixerMgr::reset() {
    instance().reset();
}

// Linear in decibels: 0.5 gives -80 + 40 = -40 dB, and 1.7 is clamped to 1 and gives 0 dB.
float AudioMixerMgr::toDecibels(float volume) {
    return -80.0f + 80.0f * std::clamp(volume, 0.0f, 1.0f);
}

bool AudioMixerMgr::find() {
    engine::AudioSystem* audio = engine::AudioSystem::current();
    // The cache counts only while the current audio system still holds this same mixer; after a
    // change of system the mixer and groups are looked up afresh.
    if (m_mixerGameMixer && audio && audio->mixer(MIXER_GAME) == m_mixerGameMixer) return true;
    m_mixerGameMixer = nullptr;
    m_mixerGroupOutput = {};
    if (!audio) return false;
    std::shared_ptr<engine::AudioMixer> mixer = audio->mixer(MIXER_GAME);
    if (!mixer) {
        auto data = core::ResourceManager::getInstance().Get<engine::DataAsset>(ui::CPublicUseResourceConst::CLASS_NAME,
                                                                                MIXER_GAME);
        auto asset = std::dynamic_pointer_cast<engine::AudioMixerAsset>(data);
        if (!asset) return false;
        mixer = asset->create().mixer;
        if (!mixer) return false;
        audio->addMixer(mixer);
    }
    m_mixerGameMixer = mixer;
    for (size_t i = 0; i < GROUP_NAMES.size(); ++i) {
        auto groups = mixer->findMatchingGroups(GROUP_NAMES[i]);
        // A group missing from the mixer stays empty, and the others still work.
        if (!groups.empty()) m_mixerGroupOutput[i] = groups.front();
    }
    return true;
}

std::shared_ptr<engine::AudioMixer> AudioMixerMgr::mixer() {
    return find() ? m_mixerGameMixer : nullptr;
}

void AudioMixerMgr::setVolume(SoundType type, float volume) {
    if (!find()) return;
    const float db = toDecibels(volume);
    if (type == SoundType::Music) {
        m_mixerGameMixer->setFloat("MusicVolume", db);
        return;
    }
    m_mixerGameMixer->setFloat("SoundVolume", db);
    m_mixerGameMixer->setFloat("SoundVolumeDuck", db);
}

void AudioMixerMgr::setMusicFadeVolume(float volume) {
    if (!find()) return;
    // Inverted, because a higher send level means quieter music: a volume of 0.25 sends 0.75,
    // which is -20 dB, and a volume of 1 sends -80 dB.
    m_mixerGameMixer->setFloat("DuckSendLevel", toDecibels(1.0f - volume));
}

engine::AudioMixerGroup AudioMixerMgr::getMixerGroup(EMixerGroupOutput group) {
    const auto i = static_cast<size_t>(group);
    // COUNT and values outside the enum give an empty group.
    if (i >= m_mixerGroupOutput.size() || !find()) return {};
    return m_mixerGroupOutput[i];
}

}  // namespace GameMixer
