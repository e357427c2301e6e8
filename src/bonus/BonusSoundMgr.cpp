/*
 * Plays a mini-game's clips by name through the shared sound player. Awake builds
 * m_dictionarySound, from name to clip, and has to run before a name can be played; playSound
 * enters each player it gets in m_dictionarySoundBuffer, where the stop and pause calls find it. A
 * kept player may since have moved on to another clip, so stopping compares its clip with the one
 * registered under the name. The music takes a separate path through MusicPlayer and is in neither
 * map.
 */
#include "bonus/BonusSoundMgr.h"

#include "base/Log.h"
#include "engine/scene/Type.h"
#include "ui/sound/MusicPlayer.h"

namespace Bonus {

namespace {
constexpr int kFadeTicks = 30;
using ui::SoundPlayer;
}  // namespace

void BonusSoundMgr::describe(engine::Type<BonusSoundMgr>& type) {
    type.field("m_audioClipBGM", &BonusSoundMgr::m_audioClipBGM)
        .field("m_audioClipArySound", &BonusSoundMgr::m_audioClipArySound);
}

void BonusSoundMgr::Awake() {
    m_dictionarySound.clear();
    for (const auto& clip : m_audioClipArySound) {
        if (!clip) continue;
        const std::string& name = clip.name().name;
        // emplace keeps the first clip of a name; a later one with the same name is logged and
        // cannot be played.
        if (!m_dictionarySound.emplace(name, clip.shared()).second)
            base::log::info("BonusSoundMgr: AudioClip名稱重複 {}", name);
    }
}

void BonusSoundMgr::Start() {
    if (m_audioClipBGM) ui::MusicPlayer::playMusicByClip(m_audioClipBGM.shared());
}

void BonusSoundMgr::OnDestroy() {
    // The game's own sounds end with it, also when it is cut off in the middle (a lost connection).
    for (auto& [name, player] : m_dictionarySoundBuffer) {
        // Only players still on this set's clip are stopped; one that has moved on to another
        // sound is left playing.
        const auto known = m_dictionarySound.find(name);
        if (player && known != m_dictionarySound.end() && player->clip() == known->second) player->Stop();
    }
    m_dictionarySoundBuffer.clear();
}

ui::AudioPlayerPtr BonusSoundMgr::player(const std::string& name) const {
    const ui::AudioPlayerPtr* kept = m_dictionarySoundBuffer.get(name);
    return kept ? *kept : nullptr;
}

void BonusSoundMgr::playSound(const std::string& _strSoundName, bool _bLoop, bool _bRecycleOnClear, float) {
    const auto known = m_dictionarySound.find(_strSoundName);
    if (known == m_dictionarySound.end()) return;
    // Done before the new player is known, so a refused play leaves no old player under this name.
    m_dictionarySoundBuffer.erase(_strSoundName);  // Forgotten, not stopped.
    const auto channel = _bRecycleOnClear ? SoundPlayer::SoundType::RecycleOnClear : SoundPlayer::SoundType::Sound;
    ui::AudioPlayerPtr player;
    if (_bLoop)
        SoundPlayer::PlayLoopSound(known->second, player, SoundPlayer::FadeType::None, channel, kFadeTicks,
                                   SoundPlayer::kNoDuck);
    else
        player = SoundPlayer::PlaySound(known->second, SoundPlayer::FadeType::None, channel, kFadeTicks,
                                        SoundPlayer::kNoDuck);
    if (!player) return;
    m_dictionarySoundBuffer.set(_strSoundName, player);
    // A sound started during a pause is kept but held at once, so unPauseAllSound lets it go with
    // the others.
    if (m_bPausedAll_) player->Pause();
}

void BonusSoundMgr::stopSound(const std::string& _strSoundName) {
    const ui::AudioPlayerPtr player = this->player(_strSoundName);
    if (!player) return;
    // A pooled player serves other sounds once its own has ended: stop it only while it still plays this clip.
    const auto known = m_dictionarySound.find(_strSoundName);
    if (known != m_dictionarySound.end() && player->clip() == known->second) player->Stop();
    // The entry goes even when the player was left alone, since it no longer belongs to this name.
    m_dictionarySoundBuffer.erase(_strSoundName);
}

void BonusSoundMgr::stopBGM() {
    // Acts on the shared music player; pauseAllSound, by contrast, does not touch the music.
    ui::MusicPlayer::Stop();
}

void BonusSoundMgr::pauseAllSound() {
    m_bPausedAll_ = true;
    for (auto& [name, player] : m_dictionarySoundBuffer)
        if (player && player->isPlaying()) player->Pause();
}

void BonusSoundMgr::unPauseAllSound() {
    for (auto& [name, player] : m_dictionarySoundBuffer)
        if (player && player->IsPaused()) player->UnPause();
    m_bPausedAll_ = false;
}

float BonusSoundMgr::getSoundLength(const std::string& _strSoundName) const {
    const auto known = m_dictionarySound.find(_strSoundName);
    return known == m_dictionarySound.end() || !known->second ? 0.0f : static_cast<float>(known->second->length());
}

}  // namespace Bonus
