#include "games/023/SoundMgr.h"

#include "engine/scene/Type.h"

namespace GameService023 {

void SoundMgr::describe(engine::Type<SoundMgr>& type) {
    type.base<slot::MachineSound>().field("m_AryAllSounds", &SoundMgr::m_AryAllSounds);
}

std::shared_ptr<engine::AudioClip> SoundMgr::GetSound(int type) const {
    if (!m_bPlaySound || type < 0 || type >= static_cast<int>(m_AryAllSounds.size())) return nullptr;
    return m_AryAllSounds[size_t(type)].shared();
}

void SoundMgr::PlaySound(int type, float musicVolume) {
    if (auto clip = GetSound(type)) playOnce(clip, musicVolume);
}

void SoundMgr::PlayBGMusic(int type) {
    if (auto clip = GetSound(type)) playMusic(clip);
}

void SoundMgr::PlayRollMusic(bool on, float delay) {
    m_rollDelay.cancel();
    auto clip = GetSound(NG_Roll);
    if (!clip) return;
    stopLoop(clip);
    if (!on) return;
    if (delay <= 0) {
        playLoop(clip);
        return;
    }
    m_rollDelay = invoke([this, clip] { playLoop(clip); }, delay);
}

}  // namespace GameService023
