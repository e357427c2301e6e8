#pragma once
#include "engine/scene/TypeFwd.h"
#include "games/common/IndexedSound.h"

namespace GameService018 {

/// Game 018's sounds by number, from the scene's clip list: 0 the normal music, 1 the combo music (from a spin's
/// second winning round on), 2 the reels rolling (a loop), 3 the reels have stopped, 4 the explosions, 5 a line win
/// (the music lowered to 0.7 meanwhile), 6 a reel stops. Switching the music keeps its place: the new clip goes on
/// from where the old one was. One instance a scene; a scene without one plays nothing.
class SoundMgr : public GameCommon::IndexedSound {
public:
    static void describe(engine::Type<SoundMgr>& type);

    enum Clip { MUSIC = 0, COMBO_MUSIC = 1, ROLL = 2, STOPPED = 3, EXPLODE = 4, LINE_WIN = 5, STOP = 6 };
    static constexpr float kWinDuck = 0.7f;

    static SoundMgr* GetInstance();

    /// 0 the normal music, 1 the combo music.
    void PlayBGMusic(int type);
    void PlayRollMusic(bool on);

    int m_iBGMusic = MUSIC;
    int m_iComboBGMusic = COMBO_MUSIC;
    int m_iRollMusic = ROLL;

private:
    void Awake() override;
    void OnDestroy() override;

    float m_fBgmTime = 0;
};

}  // namespace GameService018
