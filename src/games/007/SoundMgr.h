#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/TypeFwd.h"
#include "slot/sound/MachineSound.h"

namespace GameService007 {

/// Game 007's sounds by number: 0 the base game's music, 1 the free rounds' music, 2 the cells falling at a spin (a
/// loop), 3 the first column landed, 4 a step's win added, 5 the explosion, 6 a win or bonus animation starts, 7 a
/// long cascade's win. One per scene.
class SoundMgr : public slot::MachineSound {
public:
    static void describe(engine::Type<SoundMgr>& type);
    /// The scene's manager, or one with no clips when the scene has none.
    static SoundMgr* GetInstance();

    std::shared_ptr<engine::AudioClip> GetSound(int clip) const;
    void PlaySound(int clip, bool loop = false, float musicVolume = kNoDuck);
    void PlayBGMusic(int kind);
    void PlayRollMusic(bool on);
    void DestroyBGMusic() { stopMusic(); }
    void LowBGMVolume(bool) {}
    void PlayWinSound(int round);

    std::vector<engine::AssetRef<engine::AudioClip>> m_AryAllSounds;
    int m_iBGMusic = 0;
    int m_iBonusBGMusic = 1;
    int m_iRollMusic = 2;
    bool m_bPlaySound = true;

private:
    void Awake() override;
    void OnDestroy() override;
    std::shared_ptr<engine::AudioClip> m_RollMusic;
};

}  // namespace GameService007
