/*
 * Plays the game's sounds by their number in m_AryAllSounds. Each clip is fetched through
 * GetSound, so a switched-off sound and a number outside the list both come out as null, and
 * single sounds and music are then skipped.
 */
#include "games/006/SoundMgr.h"

#include "engine/scene/Type.h"

namespace GameService006 {

void SoundMgr::describe(engine::Type<SoundMgr>& type) {
    type.base<slot::MachineSound>()
        .field("m_AryAllSounds", &SoundMgr::m_AryAllSounds)
        .field("m_iBGMusic", &SoundMgr::m_iBGMusic)
        .field("m_iRollMusic", &SoundMgr::m_iRollMusic)
        .field("m_bPlaySound", &SoundMgr::m_bPlaySound);
}

std::shared_ptr<engine::AudioClip> SoundMgr::GetSound(int n) const {
    if (!m_bPlaySound || n < 0 || n >= static_cast<int>(m_AryAllSounds.size())) return nullptr;
    return m_AryAllSounds[size_t(n)].shared();
}

void SoundMgr::PlaySound(int n, bool, float musicDuck) {
    if (auto clip = GetSound(n)) playOnce(clip, musicDuck);
}

void SoundMgr::PlayRollMusic(bool on, float delay) {
    switchLoop(GetSound(m_iRollMusic), on, delay);
}

// With the sound switch off this is false whatever the loop is doing, because GetSound gives no
// clip.
bool SoundMgr::rollPlaying() const {
    auto clip = GetSound(m_iRollMusic);
    return clip && looping(clip);
}

void SoundMgr::PlayBGMusic() {
    if (auto clip = GetSound(m_iBGMusic)) playMusic(clip);
}

}  // namespace GameService006
