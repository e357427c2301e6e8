/*
 * Turns the game's steps into animations, sounds and button states, and tells the game when each
 * step is over. A step that reports back leaves its callback with `keep`, and the part it starts
 * gets `onShowAniEnd`, which runs that callback; only one such step can therefore be under way at
 * a time. The stop button is the one input that moves the game on, by a press or by its timer, and
 * both ways meet in `stopMeter`. Opening the help suspends that timer and closing it starts the
 * wait anew.
 */
#include "bonus/04/CPenguinView.h"

#include <cmath>

#include "bonus/04/CPenguinGame.h"
#include "bonus/BonusMgr.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace BonusGame04 {

namespace {
constexpr const char* kMeterSound = "ngBar";
constexpr const char* kStopSound = "ngStart";
constexpr const char* kJumpSound = "ngJump";
constexpr const char* kLevelUpSound = "ngLevelup";
constexpr const char* kWinSound = "ngWin";
}  // namespace

void CPenguinView::describe(engine::Type<CPenguinView>& type) {
    // The penguin, the meter, the lane, the sounds and the other animated parts are used by the
    // show steps without a null test, so they have to be bound. `m_gameTimer` may stay unbound
    // because `initView` adds one.
    type.required("m_bonusHelp04", &CPenguinView::m_bonusHelp04)
        .field("m_btnHelp", &CPenguinView::m_btnHelp)
        .required("m_SoundMgr", &CPenguinView::m_SoundMgr)
        .field("m_canvAryGame", &CPenguinView::m_canvAryGame)
        .required("m_Pengine", &CPenguinView::m_Pengine)
        .required("m_ReadyAni", &CPenguinView::m_ReadyAni)
        .required("m_WinAni", &CPenguinView::m_WinAni)
        .required("m_LevelUpAni", &CPenguinView::m_LevelUpAni)
        .required("m_PagineLifeAni", &CPenguinView::m_PagineLifeAni)
        .required("m_ScoreAni", &CPenguinView::m_ScoreAni)
        .required("m_SpeedIndicator", &CPenguinView::m_SpeedIndicator)
        .required("m_InfoAni", &CPenguinView::m_InfoAni)
        .required("m_btnStop", &CPenguinView::m_btnStop)
        .field("m_eventTriggerSkipWait", &CPenguinView::m_eventTriggerSkipWait)
        .field("m_btnTimer", &CPenguinView::m_btnTimer)
        .field("m_gameTimer", &CPenguinView::m_gameTimer)
        .field("m_iAryInfoRunTurn", &CPenguinView::m_iAryInfoRunTurn);
    type.method("onClickStop", &CPenguinView::onClickStop).method("skipEndWait", &CPenguinView::skipEndWait);
}

void CPenguinView::setCanvasCamera(engine::Camera* _camGameCamera) {
    for (auto& canvas : m_canvAryGame)
        if (canvas) canvas->setWorldCamera(_camGameCamera);
    setCameraPerspective(_camGameCamera);
}

void CPenguinView::setCameraPerspective(engine::Camera* camera) {
    if (!camera) return;
    // The camera is handed over before its projection changes, so that `restore` can bring back
    // the earlier state.
    m_camera.take(camera, false);
    camera->setProjection(engine::gfx::Projection::Perspective);
}

void CPenguinView::recoverCamera() {
    m_camera.restore();
}

void CPenguinView::initView(const OddsTable& _iAryInitRule, int _iInitLife, int _iInitScore, CPenguinGame* _GameCtrl) {
    (void)_iInitLife;
    if (m_bonusHelp04) m_bonusHelp04->init(m_btnHelp.get(), this);
    m_GameCtrl = _GameCtrl;
    // Timers bound in the scene are kept; one is added only where none exists, so a second
    // `initView` does not add another.
    if (!m_btnTimer) m_btnTimer = object().addComponent<Bonus::IdleAutoPlay>();
    if (!m_gameTimer) m_gameTimer = object().addComponent<Bonus::EndWait>();
    if (m_eventTriggerSkipWait) m_eventTriggerSkipWait->setActive(false);
    if (m_ReadyAni) m_ReadyAni->initReadyAni();
    if (m_WinAni) m_WinAni->initWinAni();
    if (m_LevelUpAni) m_LevelUpAni->initLevelUpAni();
    if (m_SpeedIndicator) m_SpeedIndicator->initIndicator();
    if (m_InfoAni) m_InfoAni->init(_iAryInitRule);
    if (m_PagineLifeAni) m_PagineLifeAni->initPenguinLife();
    if (m_ScoreAni) m_ScoreAni->initScore(_iInitScore);
    turnOffAutoMode();
}

void CPenguinView::onShowAniEnd() {
    // The slot is emptied first, since the callback usually starts the next step, which stores its
    // own callback there.
    auto callback = std::exchange(m_CallBack, {});
    if (callback) callback();
}

void CPenguinView::setStopBtnEnable(bool _bEnable) {
    engine::Button* button = m_btnStop.get();
    if (!button) return;
    // Switching off leaves the timer alone. `stopMeter` and `onHelpOpen` cancel it themselves
    // where it may still be running.
    if (!_bEnable) {
        button->setInteractable(false);
        return;
    }
    auto* animator = button->object().getComponent<engine::Animator>();
    // The animator is off while the button becomes interactable and then starts `Normal` from its
    // beginning, so the button does not carry on from the state the last press left.
    if (animator) animator->setEnabled(false);
    button->setInteractable(true);
    if (animator) {
        animator->setEnabled(true);
        animator->Play("Normal", -1, 0);
    }
    if (m_ReadyAni) m_ReadyAni->playFadeAni();
    startButtonTimer();
}

void CPenguinView::startButtonTimer() {
    if (!m_btnTimer) return;
    // The first unanswered wait switches auto mode on, which also presses the button; in later
    // slides the timer just presses it. A press by the player does not end auto mode: it lasts
    // until `turnOffAutoMode` runs at the final total or at the next `initView`.
    if (m_bAutoMode)
        m_btnTimer->start(base::Callback<>::member(this, &CPenguinView::autoClick),
                          Bonus::BonusMgr::BONUS_AUTO_SELECT_TIME);
    else
        m_btnTimer->start(base::Callback<>::member(this, &CPenguinView::turnOnAutoMode),
                          Bonus::BonusMgr::BONUS_WAIT_FOR_AUTO_TIME);
}

void CPenguinView::showStartAni(ViewEndCallBack _uaOnStartAniEnd) {
    // The callback goes straight to the help and does not pass through `keep`. Without a help
    // panel it runs at once, so the game still starts.
    if (m_bonusHelp04)
        m_bonusHelp04->openOnGameReady(std::move(_uaOnStartAniEnd));
    else if (_uaOnStartAniEnd)
        _uaOnStartAniEnd();
}

void CPenguinView::resetPenguin() {
    if (m_Pengine) m_Pengine->hidePenguin();
}

void CPenguinView::showPengineLifeAni(int _iLife, ViewEndCallBack _CallBack) {
    keep(std::move(_CallBack));
    m_PagineLifeAni->playLifeAni(_iLife, base::Callback<>::member(this, &CPenguinView::onShowAniEnd));
}

void CPenguinView::showPengineReadyAni(ViewEndCallBack _CallBack) {
    keep(std::move(_CallBack));
    m_SoundMgr->playSound(kJumpSound);
    m_Pengine->playStartAni(base::Callback<>::member(this, &CPenguinView::onShowAniEnd));
}

void CPenguinView::showReadyAni(ViewEndCallBack _CallBack) {
    keep(std::move(_CallBack));
    m_ReadyAni->playReadyAni(base::Callback<>::member(this, &CPenguinView::onShowAniEnd));
}

void CPenguinView::showIndicatorAni() {
    m_SoundMgr->playSound(kMeterSound, true);
    m_SpeedIndicator->valuePingPong(0, CSpeedIndicator::kTop);
}

void CPenguinView::stopMeter(bool byPlayer) {
    // An automatic stop comes from the timer itself, so only a press has a wait to cancel.
    if (byPlayer && m_btnTimer) m_btnTimer->cancel();
    // The button goes off before anything else happens, so a second press finds it off and
    // `onClickStop` ignores it.
    if (m_btnStop) {
        m_btnStop->setInteractable(false);
        // The button's shine (if it has one) ends with the press, also an automatic one.
        m_btnStop->object().sendMessage("stopFadeAni");
    }
    m_SpeedIndicator->stopIndicatorAni();
    m_SoundMgr->stopSound(kMeterSound);
    m_ReadyAni->stopFadeAni();
    // The meter has to be stopped before its value is read, and the level has to be set before the
    // game is told: `onClickStop` in the game calls straight back into `showPengineReadyToRunAni`,
    // which uses it.
    setPowerLevel(m_SpeedIndicator->getIndicatorValue());
    if (byPlayer) m_SoundMgr->playSound(kStopSound);
    if (m_GameCtrl) m_GameCtrl->onClickStop();
}

void CPenguinView::onClickStop() {
    // A press that lands while the button is off (between slides, under the help) changes nothing.
    if (!m_btnStop || !m_btnStop->interactable()) return;
    stopMeter(true);
}

void CPenguinView::autoClick() {
    stopMeter(false);
}

void CPenguinView::turnOnAutoMode() {
    m_bAutoMode = true;
    if (AUTO_CANV_INDEX < static_cast<int>(m_canvAryGame.size()) && m_canvAryGame[AUTO_CANV_INDEX])
        m_canvAryGame[AUTO_CANV_INDEX]->object().setActive(true);
    autoClick();
}

void CPenguinView::turnOffAutoMode() {
    m_bAutoMode = false;
    if (AUTO_CANV_INDEX < static_cast<int>(m_canvAryGame.size()) && m_canvAryGame[AUTO_CANV_INDEX])
        m_canvAryGame[AUTO_CANV_INDEX]->object().setActive(false);
}

void CPenguinView::setPowerLevel(float _fPowerValue) {
    // Rounding down splits the range from 0 up to, but not including, 1 into `PPWER_DIV` equal
    // bands numbered from 0. With 4 bands, for example, 0.6 would give floor(2.4) = 2. A value
    // outside that range, 1 itself included, takes level 1.
    m_iPowerLevel = _fPowerValue >= 0 && _fPowerValue < 1 ? static_cast<int>(std::floor(_fPowerValue * PPWER_DIV)) : 1;
}

int CPenguinView::lapsOf(int powerLevel) const {
    // A level without an entry in the table runs a single lap.
    if (powerLevel < 0 || powerLevel >= static_cast<int>(m_iAryInfoRunTurn.size())) return 1;
    return m_iAryInfoRunTurn[powerLevel];
}

void CPenguinView::showPengineReadyToRunAni(int _iTargetOdds, ViewEndCallBack _CallBack) {
    keep(std::move(_CallBack));
    m_Pengine->playRunAni(m_iPowerLevel);
    // The lane decides when the slide is over. Its end calls `stopPengineRunningAni`, which starts
    // the stop clip, and only the penguin's celebration then releases the callback kept above.
    m_InfoAni->playOddsAni(_iTargetOdds, lapsOf(m_iPowerLevel),
                           base::Callback<>::member(this, &CPenguinView::stopPengineRunningAni));
}

void CPenguinView::stopPengineRunningAni() {
    m_Pengine->stopRunAndPlayStopAni(base::Callback<>::member(this, &CPenguinView::onShowAniEnd));
}

void CPenguinView::showWinScoreAni(int _iScore, ViewEndCallBack _CallBack) {
    keep(std::move(_CallBack));
    m_WinAni->playWinAni(_iScore, base::Callback<>::member(this, &CPenguinView::onShowAniEnd));
}

void CPenguinView::showScoreAni(int _iScore, ViewEndCallBack _CallBack) {
    keep(std::move(_CallBack));
    m_ScoreAni->playScoreAni(_iScore, base::Callback<>::member(this, &CPenguinView::onShowAniEnd));
}

void CPenguinView::showLevelUpAni(ViewEndCallBack _CallBack) {
    keep(std::move(_CallBack));
    m_SoundMgr->playSound(kLevelUpSound);
    m_LevelUpAni->playLevelUpAni(base::Callback<>::member(this, &CPenguinView::onShowAniEnd));
}

void CPenguinView::updateOddsInfo(const OddsTable& _iAryNewRule, int _iLevel) {
    m_InfoAni->setOddsLevel(_iLevel);
    m_InfoAni->setOddsRule(_iAryNewRule);
}

void CPenguinView::showPenguinWinToIdle(ViewEndCallBack _CallBack) {
    keep(std::move(_CallBack));
    m_Pengine->playWinToIdle(base::Callback<>::member(this, &CPenguinView::onShowAniEnd));
}

void CPenguinView::showFinishGameAni(int _iTotalScore, ViewEndCallBack _CallBack) {
    keep(std::move(_CallBack));
    turnOffAutoMode();
    m_SoundMgr->playSound(kWinSound);
    m_SoundMgr->stopBGM();
    // The time is noted as the win sound starts, so that the wait after the animation covers just
    // the rest of the sound: with a sound of 8 seconds and an animation of 5, `left` is 3. It is
    // zero or less if the animation outlasts the sound.
    m_fWinNoted = world().clock().time();
    m_WinAni->playTotalWinAni(_iTotalScore, base::Callback<>(lifetime(), [this] {
                                  // The skip area opens only now, so a tap can shorten the wait
                                  // but not the animation of the total.
                                  if (m_eventTriggerSkipWait) m_eventTriggerSkipWait->setActive(true);
                                  const float left =
                                      m_SoundMgr->getSoundLength(kWinSound) - (world().clock().time() - m_fWinNoted);
                                  m_gameTimer->wait(left, base::Callback<>::member(this, &CPenguinView::endGame));
                              }));
}

void CPenguinView::endGame() {
    // Closes the skip area before the game moves on, for the case where the wait ran out without a
    // tap.
    if (m_eventTriggerSkipWait) m_eventTriggerSkipWait->setActive(false);
    onShowAniEnd();
}

void CPenguinView::skipEndWait() {
    m_SoundMgr->stopSound(kWinSound);
    if (m_eventTriggerSkipWait) m_eventTriggerSkipWait->setActive(false);
    // The wait may already be over when the tap arrives; the test keeps such a late tap from
    // reaching a timer with nothing to skip.
    if (m_gameTimer && m_gameTimer->pending()) m_gameTimer->Skip();
}

void CPenguinView::onHelpOpen() {
    m_SoundMgr->pauseAllSound();
    // A pending timer means the game is waiting for the stop button. Only then is there something
    // to suspend; during a slide or an animation the flag stays as it is.
    if (m_btnTimer && m_btnTimer->pending()) {
        m_btnTimer->cancel();
        if (m_btnStop) m_btnStop->setInteractable(false);
        m_bReCountTimer = true;
    }
}

void CPenguinView::onHelpClose() {
    // Without the flag, closing the help in the middle of a slide would make the stop button live
    // again. Enabling the button also restarts the timer with its full wait, in whichever mode was
    // active before.
    if (m_bReCountTimer) {
        setStopBtnEnable(true);
        m_bReCountTimer = false;
    }
    m_SoundMgr->unPauseAllSound();
}

void CPenguinView::OnDestroy() {
    // A game cut off in the middle (the scene goes, the line drops) leaves the camera and the light as it found them.
    m_camera.restore();
}

}  // namespace BonusGame04
