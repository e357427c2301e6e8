/*
 * Maps game events to numbered sounds and holds the rolling loop so that it can be stopped later.
 */
#include "games/007/SoundMgr.h"

#include "engine/scene/Type.h"

namespace GameService007 {

void SoundMgr::describe(engine::Type<SoundMgr>& type) {
    type.base<SceneSound>();
}

void SoundMgr::PlayBGMusic(int kind) {
    PlayGameMusic(kind, m_iBGMusic, m_iBonusBGMusic);
}

void SoundMgr::PlayRollMusic(bool on) {
    // Stops the held loop even when switching on, so repeated starts never stack loops.
    if (m_RollMusic) stopLoop(m_RollMusic);
    m_RollMusic = nullptr;
    if (!on) return;
    m_RollMusic = GetSound(m_iRollMusic);
    if (m_RollMusic) playLoop(m_RollMusic);
}

void SoundMgr::PlayWinSound(int round) {
    if (round < 0) return;
    PlaySound(round <= 2 ? 5 : round <= 4 ? 6 : 7);
}

}  // namespace GameService007
