/*
 * Registers the two clip indexes as scene fields, and starts the background music only when its
 * index yields a clip.
 */
#include "games/009/SoundMgr.h"

#include "engine/scene/Type.h"

namespace GameService009 {

void SoundMgr::describe(engine::Type<SoundMgr>& type) {
    type.base<GameCommon::IndexedSound>()
        .field("m_iBGMusic", &SoundMgr::m_iBGMusic)
        .field("m_iRollMusic", &SoundMgr::m_iRollMusic);
}

void SoundMgr::PlayBGMusic() {
    if (auto clip = GetSound(m_iBGMusic)) playMusic(clip);
}

}  // namespace GameService009
