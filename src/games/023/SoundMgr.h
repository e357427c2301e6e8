#pragma once
#include "engine/scene/TypeFwd.h"
#include "games/common/IndexedSound.h"

namespace GameService023 {

/// Game 023's sounds by `ESoundType`.
enum ESoundType {
    NG_BGMusic = 0,
    FG_BGMusic,
    BG_BGMusic,
    NG_Roll,
    NG_RollStop,
    NG_Line,
    NG_Win,
    FG_Enter,
    BG_Enter,
    BG_Punch,
    BG_Roll,
    BG_Score,
    BG_Win,
    BG_End,
};

class SoundMgr : public GameCommon::IndexedSound {
public:
    static void describe(engine::Type<SoundMgr>& type);

    /// The clip of that type becomes the music.
    void PlayBGMusic(int type);
    /// On: the rolling loop, after `delay` seconds when given; off: it stops.
    void PlayRollMusic(bool on, float delay) { switchLoop(GetSound(NG_Roll), on, delay); }
};

}  // namespace GameService023
