#include "games/032/SoundMgr.h"

#include "engine/scene/Type.h"

namespace GameService032 {

void SoundMgr::describe(engine::Type<SoundMgr>& type) {
    type.base<slot::MachineSound>().field("m_AryAllSounds", &SoundMgr::m_AryAllSounds);
}

std::shared_ptr<engine::AudioClip> SoundMgr::GetSound(int index) const {
    if (!m_bPlaySound || index < 0 || index >= static_cast<int>(m_AryAllSounds.size())) return nullptr;
    return m_AryAllSounds[size_t(index)].shared();
}

void SoundMgr::PlaySound(int index, float musicVolume) {
    if (auto clip = GetSound(index)) playOnce(clip, musicVolume);
}

void SoundMgr::PlayBGMusic(int kind) {
    if (kind != 0 && kind != 1) return;
    if (auto clip = GetSound(kind == 0 ? NORMAL_MUSIC : DOUBLE_MUSIC)) playMusic(clip);
}

void SoundMgr::PlayRollMusic(bool on, float delay) {
    switchLoop(GetSound(ROLL), on, delay);
}

}  // namespace GameService032
