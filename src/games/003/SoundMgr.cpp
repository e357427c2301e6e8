/*
 * Routes each clip by comparing it with the machine's own: the background music and the rolling
 * loop have their own handling, and single sounds play once.
 */
#include "games/003/SoundMgr.h"

#include "engine/scene/Type.h"

namespace GameService003 {

void SoundMgr::describe(engine::Type<SoundMgr>& type) {
    type.base<slot::MachineSound>()
        .field("m_audioBGM", &SoundMgr::m_audioBGM)
        .field("m_audioStart", &SoundMgr::m_audioStart)
        .field("m_audioRolling", &SoundMgr::m_audioRolling)
        .field("m_audioStop", &SoundMgr::m_audioStop)
        .field("m_audioWild", &SoundMgr::m_audioWild)
        .field("m_audioWin", &SoundMgr::m_audioWin);
}

SoundMgr* SoundMgr::Instance() {
    // Null when the current sound object is of another type, so callers check the result.
    return dynamic_cast<SoundMgr*>(slot::MachineSound::Instance());
}

void SoundMgr::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    const bool win = clip && clip == m_audioWin.shared();
    playOnce(clip, win ? kWinDuck : kNoDuck, win);
}

void SoundMgr::PlayMusic(const std::shared_ptr<engine::AudioClip>& clip) {
    // A null clip would otherwise match a music field that holds none.
    if (!clip) return;
    if (clip == m_audioBGM.shared())
        playMusic(clip);
    else if (clip == m_audioRolling.shared())
        playLoop(clip);
}

// The rolling loop is paused, not stopped, so PlayMusic can resume it; other clips are ignored.
void SoundMgr::StopMusic(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    if (clip == m_audioBGM.shared())
        stopMusic();
    else if (clip == m_audioRolling.shared())
        pauseLoop(clip);
}

}  // namespace GameService003
