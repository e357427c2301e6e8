/*
 * Runs the rolling-reels loop from the scene's clips: without a clip it does nothing, and a rewind
 * stops the loop before playing or pausing it.
 */
#include "games/014/SoundMgr.h"

#include "engine/scene/Type.h"

namespace GameService014 {

void SoundMgr::describe(engine::Type<SoundMgr>& type) {
    type.base<GameCommon::SceneSound<SoundMgr>>();
}

void SoundMgr::PlayRollMusic(bool on, bool rewind) {
    const auto clip = GetSound(m_iRollMusic);
    if (!clip) return;
    if (rewind) stopLoop(clip);
    if (on)
        playLoop(clip);
    else
        pauseLoop(clip);
}

}  // namespace GameService014
