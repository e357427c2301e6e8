#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/TypeFwd.h"
#include "slot/sound/MachineSound.h"

namespace GameService009 {

/// Game 009's sounds by index: `m_iBGMusic` the music (0 unless the scene sets it), 1 a cell explodes, 2 a round's
/// animation starts, 3 (`m_iRollMusic`) the reels running (a loop), 4 a reel lands, 5 a round's win is added.
class SoundMgr : public slot::MachineSound {
public:
    static void describe(engine::Type<SoundMgr>& type);

    enum Clip { MUSIC = 0, BOOM, ROUND, ROLL, LAND, WIN };

    std::shared_ptr<engine::AudioClip> GetSound(int index) const;
    void PlaySound(int index, float musicVolume = kNoDuck);
    void PlayBGMusic();
    /// On: the loop starts, after `delay` seconds when above 0; off: it stops.
    void PlayRollMusic(bool on, float delay);
    void DestroyBGMusic() { stopMusic(); }

    std::vector<engine::AssetRef<engine::AudioClip>> m_AryAllSounds;
    int m_iBGMusic = MUSIC;
    int m_iRollMusic = ROLL;
    bool m_bPlaySound = true;
};

}  // namespace GameService009
