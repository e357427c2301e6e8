#pragma once
#include <memory>
#include <vector>

#include "base/Callback.h"
#include "bonus/IBonusPause.h"
#include "core/timers/DelayTimerList.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Bonus07 {

/// One board of a stage: a target that rises, wobbles while the player hesitates, and turns over to show its prize
/// when shot (or, when the stage ends, falls over to show what it held). Its animator runs only while it moves.
class Board : public engine::Component, public Bonus::IBonusPause {
public:
    using BeShootEvent = base::Callback<Board*>;
    using AniBack = base::Callback<>;

    static constexpr const char* kBoardPath = "BounsGameShootingFX_ShootingObject/board";
    static constexpr const char* kIconPath = "BounsGameShootingFX_ShootingObject/Icon";
    static constexpr float kRiseSeconds = 0.4f;

    static void describe(engine::Type<Board>& type);

    /// Finds its parts, draws its board picture and routes its button to the stage's tap handler.
    void Initial(BeShootEvent _BeShootEvent);
    void SetIndex(int _iIndex) { m_iIndex = _iIndex; }
    void OnPlayClick();
    /// Accepts taps exactly when `_bEnable`; a shot board's button stays off.
    void Lock(bool _bEnable);
    void DoPrompt();
    /// Turns over to the prize at picture index `_iRate` (the arrow for 0 once the stage is open), then calls back.
    void DoShootAni(int _iRate, bool _bLevel2, AniBack _AniBack);
    /// Falls over to the prize at `_iRate` at the end of a stage, then calls back.
    void ShowIcon(int _iRate, AniBack _ShowIconBack, bool _bLevel2, bool _bClick);
    void PlayUp();
    void PlayDown(bool _bClick);
    /// Pulses its prize for `_fWinAniTime` seconds, then rests at its normal size.
    void PlayIconWin(float _fWinAniTime);

    void pauseAnimation() override;
    void unPauseAnimation() override;

    int iIndex() const { return m_iIndex; }
    bool bShoot() const { return m_bShoot; }
    bool acceptsTaps() const { return m_bAni; }
    engine::Image* icon() const { return m_imgIcon.get(); }

private:
    void showPrize(int rate, bool level2);
    void play(const char* state);

    engine::Ref<engine::Button> m_btnBoard;
    engine::Ref<engine::Image> m_imgBoard;
    engine::Ref<engine::Image> m_imgIcon;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_SprBoardGroup;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_SprIconGroup;
    engine::AssetRef<engine::gfx::Sprite> m_SprLevelUp_2;
    engine::Ref<engine::Animator> m_Animator;
    int m_iIndex = 0;
    bool m_bShoot = false;
    bool m_bAni = true;
    engine::Ref<UTimer_Test::DelayTimer> m_DelayTimer;
    BeShootEvent m_BeShootEvent;
    AniBack m_AniBack;
};

}  // namespace Bonus07
