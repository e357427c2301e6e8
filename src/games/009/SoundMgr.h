#pragma once
#include "engine/scene/TypeFwd.h"
#include "games/common/IndexedSound.h"

namespace GameService009 {

/// Game 009's sounds by index: `m_iBGMusic` the music (0 unless the scene sets it), 1 a cell explodes, 2 a round's
/// animation starts, 3 (`m_iRollMusic`) the reels running (a loop), 4 a reel lands, 5 a round's win is added.
class SoundMgr : public GameCommon::IndexedSound {
public:
    static void describe(engine::Type<SoundMgr>& type);

    enum Clip { MUSIC = 0, BOOM, ROUND, ROLL, LAND, WIN };

    void PlayBGMusic();
    /// On: the loop starts, after `delay` seconds when above 0; off: it stops.
    void PlayRollMusic(bool on, float delay) { switchLoop(GetSound(m_iRollMusic), on, delay); }

    int m_iBGMusic = MUSIC;
    int m_iRollMusic = ROLL;
};

}  // namespace GameService009
