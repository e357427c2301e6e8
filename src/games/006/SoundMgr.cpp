#include "games/006/SoundMgr.h"

#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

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
    m_rollStart.kill();
    auto clip = GetSound(m_iRollMusic);
    if (!clip) return;
    stopLoop(clip);
    if (!on) return;
    if (delay <= 0) {
        playLoop(clip);
        return;
    }
    engine::Ref<SoundMgr> self(this);
    m_rollStart = engine::tween::delayedCall(*this, delay, [self, clip] {
        if (self) self->playLoop(clip);
    });
}

bool SoundMgr::rollPlaying() const {
    auto clip = GetSound(m_iRollMusic);
    return clip && looping(clip);
}

void SoundMgr::PlayBGMusic() {
    if (auto clip = GetSound(m_iBGMusic)) playMusic(clip);
}

void SoundMgr::OnDestroy() {
    m_rollStart.kill();
    slot::MachineSound::OnDestroy();
}

}  // namespace GameService006
