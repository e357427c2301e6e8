#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Timer.h"
#include "engine/scene/TypeFwd.h"
#include "games/common/IndexedSound.h"

namespace GameService033 {

/// Game 033's sounds by index: 0 the free-game music, 1 the free-game intro opening, 2 a collected bull (and the
/// wild change between free spins), 3 the normal music, 4 a meter cell lighting, 5 the pre-report speed-up and a free
/// spin's start, 6 a respin's start, 7 to 9 the roll loops one spin each in turn, 10 a reel landing, 11 a big winning
/// board, 12 any other winning board.
class SoundMgr : public GameCommon::IndexedSound {
public:
    static void describe(engine::Type<SoundMgr>& type);

    enum Clip {
        FREE_MUSIC = 0,
        INTRO = 1,
        BULL = 2,
        NORMAL_MUSIC = 3,
        METER = 4,
        SPEED_UP = 5,
        RESPIN = 6,
        ROLL_FIRST = 7,
        ROLL_LAST = 9,
        LAND = 10,
        BIG_WIN = 11,
        WIN = 12,
    };

    /// 0 the normal music, 1 the free-game music; other types do nothing.
    void PlayBGMusic(int type);
    /// On: a roll loop still running stops, and the current roll clip loops (after `delay` seconds when above 0).
    /// Off: a running loop stops and the next spin takes the next roll clip.
    void PlayRollMusic(bool on, float delay);

    int m_iNBGMusic = NORMAL_MUSIC;
    int m_iFBGMusic = FREE_MUSIC;
    int m_iRollMusic = ROLL_FIRST;

private:
    std::shared_ptr<engine::AudioClip> m_RollMusic;
    engine::TaskHandle m_rollDelay;
};

}  // namespace GameService033
