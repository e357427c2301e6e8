#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/TypeFwd.h"
#include "slot/sound/MachineSound.h"

namespace GameService032 {

/// Game 032's sounds by index: 0 the music, 1 the double-up music, 2 the reels running (a loop), 3 a reel lands,
/// 4 a win is shown, 5 a gamble button, 6 a gamble round starts, 7 and 8 a round won and lost on the first screen,
/// 9 the outcome on the third.
class SoundMgr : public slot::MachineSound {
public:
    static void describe(engine::Type<SoundMgr>& type);

    enum Clip { NORMAL_MUSIC = 0, DOUBLE_MUSIC, ROLL, LAND, WIN, BUTTON, ROUND, ROUND_WON, ROUND_LOST, OUTCOME };

    void PlaySound(int index, float musicVolume = kNoDuck);
    /// 0 the normal music, 1 the double-up music; other kinds change nothing.
    void PlayBGMusic(int kind);
    /// On: the running loop starts again from its beginning, after `delay` seconds when given; off: it stops.
    void PlayRollMusic(bool on, float delay);
    void DestroyBGMusic() { stopMusic(); }
    std::shared_ptr<engine::AudioClip> GetSound(int index) const;

    std::vector<engine::AssetRef<engine::AudioClip>> m_AryAllSounds;
    bool m_bPlaySound = true;
};

}  // namespace GameService032
