#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/TypeFwd.h"
#include "slot/sound/MachineSound.h"

namespace GameService017 {

/// Game 017's sounds by index: 0 the normal music, 1 the free-game music, 2 a cell locks, 3 the reels running (a
/// loop), 4 every running reel has landed, 5 a board's win.
class SoundMgr : public slot::MachineSound {
public:
    static void describe(engine::Type<SoundMgr>& type);

    enum Clip { NORMAL_MUSIC = 0, FREE_MUSIC, LOCK, ROLL, LAND, WIN };

    /// The clip of that number: none out of the list or with the sound switch off.
    std::shared_ptr<engine::AudioClip> GetSound(int index) const;
    /// Clip `index` once; `loop` is not read; below 1, `musicVolume` lowers the music while it plays.
    void PlaySound(int index, bool loop = false, float musicVolume = kNoDuck);
    /// 0 the normal music, 1 the free-game music; other kinds change nothing.
    void PlayBGMusic(int type);
    /// On: the roll loop (again from its start), after `delay` seconds when above 0; off: it stops.
    void PlayRollMusic(bool on, float delay);
    void DestroyBGMusic() { stopMusic(); }

    std::vector<engine::AssetRef<engine::AudioClip>> m_AryAllSounds;
    int m_iBGMusic = NORMAL_MUSIC;
    int m_iFreeBGMusic = FREE_MUSIC;
    int m_iRollMusic = ROLL;
    bool m_bPlaySound = true;
};

}  // namespace GameService017
