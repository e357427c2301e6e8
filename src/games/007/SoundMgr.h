#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/TypeFwd.h"
#include "games/common/IndexedSound.h"

namespace GameService007 {

/// Game 007's sounds by number: 0 the base game's music, 1 the free rounds' music, 2 the cells falling at a spin (a
/// loop), 3 the first column landed, 4 a step's win added, 5 the explosion, 6 a win or bonus animation starts, 7 a
/// long cascade's win. One per scene.
class SoundMgr : public GameCommon::SceneSound<SoundMgr> {
public:
    static void describe(engine::Type<SoundMgr>& type);

    void PlayBGMusic(int kind);
    void PlayRollMusic(bool on);
    void LowBGMVolume(bool) {}
    void PlayWinSound(int round);

    SoundMgr() { m_iRollMusic = 2; }
    /// The free rounds' music; the base game's is the kit's `m_iBGMusic` (0).
    int m_iBonusBGMusic = 1;

private:
    std::shared_ptr<engine::AudioClip> m_RollMusic;
};

}  // namespace GameService007
