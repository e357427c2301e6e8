#pragma once
#include <array>
#include <vector>

#include "base/Callback.h"
#include "bonus/04/CInfoRunAni.h"
#include "bonus/04/CLevelUpAni.h"
#include "bonus/04/CLifeAni.h"
#include "bonus/04/CPenguin.h"
#include "bonus/04/CReadyAni.h"
#include "bonus/04/CScoreAni.h"
#include "bonus/04/CSpeedIndicator.h"
#include "bonus/04/CWinAni.h"
#include "bonus/BonusHelp.h"
#include "bonus/BonusSoundMgr.h"
#include "bonus/IBonusTimer.h"
#include "bonus/common/BonusCamera.h"
#include "bonus/common/EndWait.h"
#include "bonus/common/IdleAutoPlay.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace BonusGame04 {

class CPenguinGame;

/// The penguin slide's screen. The game's steps drive it, each handing the step that follows as the callback; it
/// turns the stopped meter into a power level (laps of the lane and the penguin's speed), holds the auto play (6 s
/// without a press stop the meter by themselves, and from then on every slide starts 0.5 s after the button comes
/// on) and the skippable wait for the end of the win music.
class CPenguinView : public engine::Component, public Bonus::IBonusTimer {
public:
    using ViewEndCallBack = base::Callback<>;
    static constexpr float PPWER_DIV = 4.0f;
    static constexpr int AUTO_CANV_INDEX = 2;

    static void describe(engine::Type<CPenguinView>& type);

    /// Points the canvases at the slot game's camera and looks through it in perspective.
    void setCanvasCamera(engine::Camera* _camGameCamera);
    void setCameraPerspective(engine::Camera* camera);
    /// Gives the camera (and the light) back as they were.
    void recoverCamera();

    void initView(const OddsTable& _iAryInitRule, int _iInitLife, int _iInitScore, CPenguinGame* _GameCtrl);
    void setStopBtnEnable(bool _bEnable);
    void showStartAni(ViewEndCallBack _uaOnStartAniEnd);
    void resetPenguin();
    void showPengineLifeAni(int _iLife, ViewEndCallBack _CallBack);
    void showPengineReadyAni(ViewEndCallBack _CallBack);
    void showReadyAni(ViewEndCallBack _CallBack);
    void showIndicatorAni();
    void showPengineReadyToRunAni(int _iTargetOdds, ViewEndCallBack _CallBack);
    void stopPengineRunningAni();
    void showWinScoreAni(int _iScore, ViewEndCallBack _CallBack);
    void showScoreAni(int _iScore, ViewEndCallBack _CallBack);
    void showLevelUpAni(ViewEndCallBack _CallBack);
    void updateOddsInfo(const OddsTable& _iAryNewRule, int _iLevel);
    void showPenguinWinToIdle(ViewEndCallBack _CallBack);
    void showFinishGameAni(int _iTotalScore, ViewEndCallBack _CallBack);

    // The stop button and the skip area.
    void onClickStop();
    void skipEndWait();
    void turnOnAutoMode();
    void turnOffAutoMode();
    void autoClick();
    void setPowerLevel(float _fPowerValue);
    void endGame();
    void onShowAniEnd();

    void onHelpOpen() override;
    void onHelpClose() override;

    int powerLevel() const { return m_iPowerLevel; }
    bool autoMode() const { return m_bAutoMode; }
    /// Laps of the lane at a power level (1 outside them).
    int lapsOf(int powerLevel) const;
    Bonus::BonusSoundMgr* soundMgr() const { return m_SoundMgr.get(); }
    CInfoRunAni* lane() const { return m_InfoAni.get(); }

protected:
    void OnDestroy() override;

private:
    void keep(ViewEndCallBack callback) { m_CallBack = std::move(callback); }
    void stopMeter(bool byPlayer);
    void startButtonTimer();

    engine::Ref<Bonus::BonusHelp> m_bonusHelp04;
    engine::Ref<engine::Button> m_btnHelp;
    engine::Ref<Bonus::BonusSoundMgr> m_SoundMgr;
    std::vector<engine::Ref<engine::Canvas>> m_canvAryGame;
    engine::Ref<CPenguin> m_Pengine;
    engine::Ref<CReadyAni> m_ReadyAni;
    engine::Ref<CWinAni> m_WinAni;
    engine::Ref<CLevelUpAni> m_LevelUpAni;
    engine::Ref<CLifeAni> m_PagineLifeAni;
    engine::Ref<CScoreAni> m_ScoreAni;
    engine::Ref<CSpeedIndicator> m_SpeedIndicator;
    engine::Ref<CInfoRunAni> m_InfoAni;
    engine::Ref<engine::Button> m_btnStop;
    engine::Ref<engine::Object> m_eventTriggerSkipWait;
    engine::Ref<Bonus::IdleAutoPlay> m_btnTimer;
    engine::Ref<Bonus::EndWait> m_gameTimer;

    engine::Ref<CPenguinGame> m_GameCtrl;
    ViewEndCallBack m_CallBack;
    Bonus::BonusCamera m_camera;
    std::vector<int> m_iAryInfoRunTurn{1, 2, 3, 5};
    int m_iPowerLevel = -1;
    bool m_bAutoMode = false;
    bool m_bReCountTimer = false;
    float m_fWinNoted = 0;
};

}  // namespace BonusGame04
