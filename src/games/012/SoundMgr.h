#pragma once
#include "engine/scene/TypeFwd.h"
#include "games/common/IndexedSound.h"

namespace GameService012 {

/// Game 012's sounds by index: 0 the normal music, 1 the free-game music, 2 the reels running (a loop), 3 the
/// winning cells flash, 4 the started reels have landed, 5 the last board's win.
class SoundMgr : public GameCommon::IndexedSound {
public:
    static void describe(engine::Type<SoundMgr>& type);

    enum Clip { NORMAL_MUSIC = 0, FREE_MUSIC, ROLL, FLASH, LAND, WIN };

    /// 0 the normal music, 1 the free-game music, each going on from the moment the other had reached; other kinds
    /// change nothing.
    void PlayBGMusic(int type);
    /// On: a playing loop stops and starts again, after `delay` seconds when above 0; off: it stops.
    void PlayRollMusic(bool on, float delay) { switchLoop(GetSound(m_iRollMusic), on, delay); }

    int m_iNBGMusic = NORMAL_MUSIC;
    int m_iFBGMusic = FREE_MUSIC;
    int m_iRollMusic = ROLL;

private:
    float m_fBgmTime = 0;
};

}  // namespace GameService012
