#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Timer.h"
#include "engine/scene/TypeFwd.h"
#include "slot/sound/MachineSound.h"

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

class SoundMgr : public slot::MachineSound {
public:
    static void describe(engine::Type<SoundMgr>& type);

    void PlaySound(int type, float musicVolume = kNoDuck);
    void PlayBGMusic(int type);
    /// On: the rolling loop, after `delay` seconds when given; off: it stops.
    void PlayRollMusic(bool on, float delay);
    void DestroyBGMusic() { stopMusic(); }
    std::shared_ptr<engine::AudioClip> GetSound(int type) const;

    std::vector<engine::AssetRef<engine::AudioClip>> m_AryAllSounds;
    bool m_bPlaySound = true;

private:
    engine::TimerHandle m_rollDelay;
};

}  // namespace GameService023
