/*
 * Starts the background music and runs the reels' roll loop, holding the chosen clip from the on
 * call to the off call so that the off call stops that same clip.
 */
#include "games/033/SoundMgr.h"

#include "engine/scene/Type.h"

namespace GameService033 {

void SoundMgr::describe(engine::Type<SoundMgr>& type) {
    type.base<GameCommon::IndexedSound>()
        .field("m_iNBGMusic", &SoundMgr::m_iNBGMusic)
        .field("m_iFBGMusic", &SoundMgr::m_iFBGMusic)
        .field("m_iRollMusic", &SoundMgr::m_iRollMusic);
}

void SoundMgr::PlayBGMusic(int type) {
    PlayGameMusic(type, m_iNBGMusic, m_iFBGMusic);
}

void SoundMgr::PlayRollMusic(bool on, float delay) {
    // Cancelled on both paths, since a delayed start left over would begin a newly chosen clip too
    // early.
    m_rollDelay.stop();
    if (on) {
        if (m_RollMusic) stopLoop(m_RollMusic);
        m_RollMusic = GetSound(m_iRollMusic);
        if (!m_RollMusic) return;
        if (delay <= 0) {
            playLoop(m_RollMusic, 0.8f);
            return;
        }
        // The delay runs on real time, whatever the time scale.
        m_rollDelay = startTask(engine::waitThen(engine::realSeconds(delay), [this] {
            if (m_RollMusic) playLoop(m_RollMusic, 0.8f);
        }));
        return;
    }
    if (!m_RollMusic) return;
    stopLoop(m_RollMusic);
    m_RollMusic = nullptr;
    // Moves on only when a clip was held, so repeated off calls skip none: 7, 8, 9, then 7 again.
    m_iRollMusic = m_iRollMusic >= ROLL_LAST ? ROLL_FIRST : m_iRollMusic + 1;
}

}  // namespace GameService033
