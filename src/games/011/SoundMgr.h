#pragma once
#include "engine/scene/TypeFwd.h"
#include "games/common/IndexedSound.h"

namespace GameService011 {

/// Game 011's sounds by number, from the scene's clip list: 0 an explosion, 1 the music (`m_iBGMusic`), 2 the reels
/// rolling (a loop, `m_iRollMusic`), 3 the result has come, 4 a reel stops, 5 to 7 a win (by the spin's paying
/// steps: up to two, three or four, five and more), 8 the bonus symbols. One instance a scene; a scene without one
/// plays nothing.
class SoundMgr : public GameCommon::SceneSound<SoundMgr> {
public:
    static void describe(engine::Type<SoundMgr>& type);

    enum Clip {
        EXPLODE = 0,
        MUSIC = 1,
        ROLL = 2,
        RESULT = 3,
        STOP = 4,
        WIN = 5,
        WIN_MORE = 6,
        WIN_MOST = 7,
        BONUS = 8
    };
    /// The music's volume under a win sound; every other sound leaves it be.
    static constexpr float kWinDuck = 0.5f;

    SoundMgr() {
        m_iBGMusic = MUSIC;
        m_iRollMusic = ROLL;
    }
    void PlayRollMusic(bool on);
    /// The win sound of the spin's `round`-th paying step (0 before any).
    void PlayWinSound(int round);
    /// The clip a paying step plays: 5 for 0 to 2, 6 for 3 or 4, 7 above.
    static int winClip(int round);
};

}  // namespace GameService011
