#include "games/009/SoundMgr.h"

#include "engine/scene/Type.h"

namespace GameService009 {

void SoundMgr::describe(engine::Type<SoundMgr>& type) {
    type.base<slot::MachineSound>()
        .field("m_AryAllSounds", &SoundMgr::m_AryAllSounds)
        .field("m_iBGMusic", &SoundMgr::m_iBGMusic)
        .field("m_iRollMusic", &SoundMgr::m_iRollMusic)
        .field("m_bPlaySound", &SoundMgr::m_bPlaySound);
}

std::shared_ptr<engine::AudioClip> SoundMgr::GetSound(int index) const {
    if (!m_bPlaySound || index < 0 || index >= static_cast<int>(m_AryAllSounds.size())) return nullptr;
    return m_AryAllSounds[size_t(index)].shared();
}

void SoundMgr::PlaySound(int index, float musicVolume) {
    if (auto clip = GetSound(index)) playOnce(clip, musicVolume);
}

void SoundMgr::PlayBGMusic() {
    if (auto clip = GetSound(m_iBGMusic)) playMusic(clip);
}

void SoundMgr::PlayRollMusic(bool on, float delay) {
    switchLoop(GetSound(m_iRollMusic), on, delay);
}

}  // namespace GameService009
