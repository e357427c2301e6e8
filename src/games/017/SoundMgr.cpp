/*
 * Picks the music clip for normal or free games from configurable indices.
 */
#include "games/017/SoundMgr.h"

#include "engine/scene/Type.h"

namespace GameService017 {

void SoundMgr::describe(engine::Type<SoundMgr>& type) {
    type.base<GameCommon::IndexedSound>()
        .field("m_iBGMusic", &SoundMgr::m_iBGMusic)
        .field("m_iFreeBGMusic", &SoundMgr::m_iFreeBGMusic)
        .field("m_iRollMusic", &SoundMgr::m_iRollMusic);
}

void SoundMgr::PlayBGMusic(int type) {
    if (type != 0 && type != 1) return;
    // Without a clip the call does nothing, so the music that is playing is left alone.
    if (auto clip = GetSound(type == 0 ? m_iBGMusic : m_iFreeBGMusic)) playMusic(clip);
}

}  // namespace GameService017
