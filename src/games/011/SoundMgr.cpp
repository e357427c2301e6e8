/*
 * Picks the clip for the two cues that need a choice: the rolling loop goes on or off, and a win's
 * clip steps up with the paying round.
 */
#include "games/011/SoundMgr.h"

#include "engine/scene/Type.h"

namespace GameService011 {

void SoundMgr::describe(engine::Type<SoundMgr>& type) {
    type.base<GameCommon::SceneSound<SoundMgr>>();
}

void SoundMgr::PlayRollMusic(bool on) {
    switchLoop(GetSound(m_iRollMusic), on, 0);
}

int SoundMgr::winClip(int round) {
    return round <= 2 ? WIN : round <= 4 ? WIN_MORE : WIN_MOST;
}

void SoundMgr::PlayWinSound(int round) {
    PlaySound(winClip(round), kWinDuck);
}

}  // namespace GameService011
