#pragma once
#include "engine/scene/TypeFwd.h"
#include "games/common/IndexedSound.h"

namespace GameService017 {

/// Game 017's sounds by index: 0 the normal music, 1 the free-game music, 2 a cell locks, 3 the reels running (a
/// loop), 4 every running reel has landed, 5 a board's win.
class SoundMgr : public GameCommon::IndexedSound {
public:
    static void describe(engine::Type<SoundMgr>& type);

    enum Clip { NORMAL_MUSIC = 0, FREE_MUSIC, LOCK, ROLL, LAND, WIN };

    /// 0 the normal music, 1 the free-game music; other kinds change nothing.
    void PlayBGMusic(int type);
    /// On: the roll loop (again from its start), after `delay` seconds when above 0; off: it stops.
    void PlayRollMusic(bool on, float delay) { switchLoop(GetSound(m_iRollMusic), on, delay); }

    int m_iBGMusic = NORMAL_MUSIC;
    int m_iFreeBGMusic = FREE_MUSIC;
    int m_iRollMusic = ROLL;
};

}  // namespace GameService017
