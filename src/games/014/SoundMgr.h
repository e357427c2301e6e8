#pragma once
#include "engine/scene/TypeFwd.h"
#include "games/common/IndexedSound.h"

namespace GameService014 {

/// Game 014's sounds by number, from the scene's clip list: 0 the music (`m_iBGMusic`), 1 the reels rolling (a
/// loop, `m_iRollMusic`), 2 a reel stops, 3 a win is highlighted. One instance a scene; a scene without one plays
/// nothing.
class SoundMgr : public GameCommon::SceneSound<SoundMgr> {
public:
    static void describe(engine::Type<SoundMgr>& type);

    enum Clip { MUSIC = 0, ROLL = 1, STOP = 2, WIN = 3 };
    /// The music's volume under a win's highlight.
    static constexpr float kWinDuck = 0.7f;

    SoundMgr() {
        m_iBGMusic = MUSIC;
        m_iRollMusic = ROLL;
    }
    /// The roll loop: `rewind` starts it over from its beginning next time; on resumes (or starts) it, off pauses it.
    void PlayRollMusic(bool on, bool rewind);
};

}  // namespace GameService014
