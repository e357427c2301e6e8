#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "slot/sound/MachineSound.h"

namespace GameService010 {

/// The machine's sounds: the normal and free-game music, the reel loop while reels turn, and the single sounds.
class SoundMgr : public slot::MachineSound {
public:
    using Clip = engine::AssetRef<engine::AudioClip>;
    static void describe(engine::Type<SoundMgr>& type);
    static SoundMgr* Instance();

    /// Once on the sound channel; a music volume below 1 ducks the music while it plays.
    void PlaySound(const Clip& clip, float musicVolume = 1.0f);
    /// The music clips as background music; the reel loop as a loop, unless it runs.
    void PlayMusic(const Clip& clip);
    void StopMusic(const Clip& clip);
    void PlayBGMusic();
    void PlayFGMusic();
    void DestroyBGMusic();

    Clip m_clipNGBgm, m_clipNGStart, m_clipNGRolling, m_clipNGStop, m_clipNGCast, m_clipNGIcon, m_clipNGLine,
        m_clipFGBgm, m_clipFGIcon, m_clipNGWin;

private:
    void switchMusic(const Clip& clip, int type);

    float m_fBgmTime = 0;  // Where the music was when the other one took over.
    int m_iBGMType = -1;   // 0 the normal music, 1 the free-game music; none yet.
};

}  // namespace GameService010
