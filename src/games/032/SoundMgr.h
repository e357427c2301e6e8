#pragma once
#include "engine/scene/TypeFwd.h"
#include "games/common/IndexedSound.h"

namespace GameService032 {

/// Game 032's sounds by index: 0 the music, 1 the double-up music, 2 the reels running (a loop), 3 a reel lands,
/// 4 a win is shown, 5 a gamble button, 6 a gamble round starts, 7 and 8 a round won and lost on the first screen,
/// 9 the outcome on the third.
class SoundMgr : public GameCommon::IndexedSound {
public:
    static void describe(engine::Type<SoundMgr>& type);

    enum Clip { NORMAL_MUSIC = 0, DOUBLE_MUSIC, ROLL, LAND, WIN, BUTTON, ROUND, ROUND_WON, ROUND_LOST, OUTCOME };

    /// 0 the normal music, 1 the double-up music; other kinds change nothing.
    void PlayBGMusic(int kind);
    /// On: the running loop starts again from its beginning, after `delay` seconds when given; off: it stops.
    void PlayRollMusic(bool on, float delay) { switchLoop(GetSound(ROLL), on, delay); }
};

}  // namespace GameService032
