#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/TypeFwd.h"
#include "slot/sound/MachineSound.h"

namespace GameService006 {

/// Game 006's sounds by number, from the scene's clip list: the music (`m_iBGMusic`), 1 a bonus line, 2 the reels
/// rolling (a loop, `m_iRollMusic`), 3 a late reel landing, 4 a win or the scatters.
class SoundMgr : public slot::MachineSound {
public:
    static void describe(engine::Type<SoundMgr>& type);

    enum Clip { BONUS = 1, ROLL = 2, LAND = 3, WIN = 4 };
    static constexpr float kWinDuck = 0.7f;

    /// The clip of that number while the sound switch is on; none otherwise.
    std::shared_ptr<engine::AudioClip> GetSound(int n) const;
    /// Plays clip `n` once; a music volume below 1 lowers the music while it plays. `loop` is not used: loops are
    /// the roll's alone.
    void PlaySound(int n, bool loop = false, float musicDuck = kNoDuck);
    /// On: the running roll loop stops and the roll starts again, after `delay` seconds when above 0 (a delayed
    /// start that the next call or the sound set's end drops); off: it stops.
    void PlayRollMusic(bool on, float delay);
    void PlayBGMusic();
    void DestroyBGMusic() { stopMusic(); }
    bool rollPlaying() const;

    std::vector<engine::AssetRef<engine::AudioClip>> m_AryAllSounds;
    int m_iBGMusic = 0;
    int m_iRollMusic = ROLL;
    bool m_bPlaySound = true;
};

}  // namespace GameService006
