#pragma once
#include <cstdint>
#include <vector>

#include "base/Callback.h"
#include "bonus/BonusHelp.h"
#include "bonus/BonusSoundMgr.h"
#include "bonus/IBonusPause.h"
#include "bonus/IBonusTimer.h"
#include "bonus/common/BonusCamera.h"
#include "bonus/common/EndWait.h"
#include "bonus/common/IdleAutoPlay.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "ui/tween/CVirtualTween.h"

namespace Bonus06 {

class CupsMgr;
class OddsMgr;
class ScoreMgr;
class SunsMgr;

/// The cup game's screen steps, each calling back when its animation is over: the opening, a round's roll,
/// shuffle and pick, the reward, the suns, and the end over the win banner. It also runs the auto-pick countdown
/// (the tips speed up after 4 s, the pick comes at 6 s, or 0.5 s after each shuffle once auto play is on).
class CupGameView : public engine::Component, public Bonus::IBonusTimer, public Bonus::IBonusPause {
public:
    static constexpr int MAX_SUN_NUM = 3;
    static constexpr int AUTO_PANEL_INDEX = 2;

    static void describe(engine::Type<CupGameView>& type);

    void initCanvas(engine::Camera* camera);
    void initView(base::Callback<int> pickHandler, base::Callback<> pickShown);
    void showStart(int32_t bet, base::Callback<> callback);
    void showUpdateOdds(std::vector<int> values, base::Callback<> callback);
    void setOdds(const std::vector<int>& arranged);
    void showSelectResult(bool good, base::Callback<> callback);
    void showReward(int32_t reward, base::Callback<> callback);
    /// Drops the next sun; calls back at once when every sun has fallen.
    void showNextSunDown(base::Callback<> callback);
    void showOtherOdds(bool bear, base::Callback<> callback);
    void showGameResult(int32_t total, bool lastPickWon, base::Callback<> callback);
    void undoCameraSetting();

    void onPlayerSelectCup(int cup);
    void onClickAutoPanel();
    void skipWinWait();
    void onHelpOpen() override;
    void onHelpClose() override;
    void pauseAnimation() override;
    void unPauseAnimation() override;

    bool bAutoSelect() const { return m_bAutoSelect; }
    int iSunFallCount() const { return m_iSunFallCount; }
    bool countdownRunning() const { return m_idleWait && m_idleWait->pending(); }
    CupsMgr* cups() const;

protected:
    void Update() override;

private:
    void showBet();
    void startAutoTimer();
    void stopAutoTimer();
    void autoSelectCup();
    void showEndScoreDelay();
    void showEndTimeUp();
    void setPanel(int index, bool on);
    float now() const;

    std::vector<engine::Ref<engine::Canvas>> m_AryCanvas;
    engine::Ref<Bonus::BonusHelp> m_help;
    engine::Ref<engine::Button> m_btnOpenHelp;
    engine::Ref<OddsMgr> m_OddsMgr;
    engine::Ref<CupsMgr> m_CupsMgr;
    engine::Ref<SunsMgr> m_SunsMgr;
    engine::Ref<ScoreMgr> m_ScoreMgr;
    engine::Ref<engine::Object> m_eventTriggerSkipWin;
    engine::Ref<Bonus::BonusSoundMgr> m_soundMgr;
    float m_fWaitForSpeedUpTime = 4.0f;
    float m_fGameEndDelay = 0;
    base::Callback<> m_ViewShowEndCallback;
    base::Callback<int> m_CupSelectCallback;
    AcTween::CVirtualTween m_delayBonusTimer;  // the tips' speed-up inside the countdown
    engine::Ref<Bonus::IdleAutoPlay> m_idleWait;
    engine::Ref<Bonus::EndWait> m_endWait;
    int m_iSunFallCount = 0;
    bool m_bAutoSelect = false;
    bool m_bReCountTimer = false;
    bool m_bTimerStop = false;
    bool m_bPaused = false;
    int32_t m_iBet = 0;
    Bonus::BonusCamera m_GameCamera;
};

}  // namespace Bonus06
