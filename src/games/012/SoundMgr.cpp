/*
 * Switches the background music between normal and free-game play while keeping the playing
 * position.
 */
#include "games/012/SoundMgr.h"

#include "engine/scene/Type.h"
#include "ui/sound/MusicPlayer.h"

namespace GameService012 {

void SoundMgr::describe(engine::Type<SoundMgr>& type) {
    type.base<GameCommon::IndexedSound>()
        .field("m_iNBGMusic", &SoundMgr::m_iNBGMusic)
        .field("m_iFBGMusic", &SoundMgr::m_iFBGMusic)
        .field("m_iRollMusic", &SoundMgr::m_iRollMusic);
}

void SoundMgr::PlayBGMusic(int type) {
    if (type != 0 && type != 1) return;
    // The music keeps its time across the change.
    m_fBgmTime = ui::MusicPlayer::getMusicTime();
    // The position is read before the switch and restored only when PlayGameMusic returns true;
    // otherwise the player's time is left alone.
    if (PlayGameMusic(type, m_iNBGMusic, m_iFBGMusic)) ui::MusicPlayer::setMusicTime(m_fBgmTime);
}

}  // namespace GameService012
