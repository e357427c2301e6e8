/*
 * Plays each step of the walk by driving the map, plane, grid, star, wheel, score and win parts. A
 * show method stores its caller's callback in m_uaAniCallBack, starts the first animation and
 * chains the rest until endStep runs that callback. A part that is not set is passed over, so the
 * chain still reaches endStep. Spin requests travel the other way: the button or the idle timer
 * calls onStartClick, which calls m_uaSpinCallBack. InitView must run before any of this.
 */
#include "bonus/05/CRichView.h"

#include <utility>

#include "bonus/05/CGridMgr.h"
#include "bonus/05/CMapView.h"
#include "bonus/05/CPlaneMove.h"
#include "bonus/05/CStarAni.h"
#include "bonus/05/CWheel.h"
#include "bonus/05/CYouWinAni.h"
#include "bonus/05/Score.h"
#include "bonus/BonusHelp.h"
#include "bonus/BonusMgr.h"
#include "bonus/BonusSoundMgr.h"
#include "bonus/common/EndWait.h"
#include "bonus/common/IdleAutoPlay.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace BonusGame05 {

// Parts marked required are still checked for null wherever they are used.
void CRichView::describe(engine::Type<CRichView>& type) {
    type.field("m_canvasAryGameView", &CRichView::m_canvasAryGameView)
        .required("m_mapView", &CRichView::m_mapView)
        .required("m_planeMover", &CRichView::m_planeMover)
        .required("m_gridMgr", &CRichView::m_gridMgr)
        .required("m_starAni", &CRichView::m_starAni)
        .required("m_scoreView", &CRichView::m_scoreView)
        .required("m_wheel", &CRichView::m_wheel)
        .required("m_youWinAni", &CRichView::m_youWinAni)
        .required("m_SoundMgr", &CRichView::m_SoundMgr)
        .field("m_bonusHelp05", &CRichView::m_bonusHelp05)
        .field("m_btnHelp", &CRichView::m_btnHelp)
        .field("m_fShowMapTime", &CRichView::m_fShowMapTime)
        .required("m_eventTriggerSkipWin", &CRichView::m_eventTriggerSkipWin)
        .method("onStartClick", &CRichView::onStartClick)
        .method("skipGameEndDelay", &CRichView::skipGameEndDelay)
        .method("turnOffAutoMode", &CRichView::turnOffAutoMode);
}

void CRichView::setCanvas(engine::Camera* camera) {
    for (const auto& canvas : m_canvasAryGameView)
        if (canvas) canvas->setWorldCamera(camera);
}

void CRichView::InitView(base::Callback<> spinRequest) {
    m_autoPlayTimer = &object().addComponent<Bonus::IdleAutoPlay>();
    m_twGameEndDelayTimer = &object().addComponent<Bonus::EndWait>();
    if (m_bonusHelp05) m_bonusHelp05->init(m_btnHelp.get(), this);
    if (m_mapView) m_mapView->Init();
    if (m_wheel) {
        m_wheel->initWheel();
        m_wheel->setSpinClickCallback(base::Callback<>::member(this, &CRichView::onStartClick));
    }
    if (m_gridMgr) m_gridMgr->initGrid();
    if (m_youWinAni) m_youWinAni->initWinAni();
    if (m_scoreView) m_scoreView->setScore(0);
    if (m_starAni) m_starAni->init();
    if (m_eventTriggerSkipWin) m_eventTriggerSkipWin->setActive(false);
    setAutoMark(false);
    // Read after initGrid. A fresh object puts the plane's index back to cell 0, which matches
    // initPlane on the first position below; without a grid the path is empty and later walks have
    // no hops.
    m_planeMoveData =
        std::make_unique<CPlaneMoveData>(m_gridMgr ? m_gridMgr->getGridPositions() : std::vector<glm::vec2>{});
    if (m_planeMover) {
        const auto cells = m_gridMgr ? m_gridMgr->getGridPositions() : std::vector<glm::vec2>{};
        m_planeMover->initPlane(cells.empty() ? glm::vec2(0) : cells.front());
        // Each step of a hop moves the map, which keeps the view on the plane.
        m_planeMover->setTweenUpdate(base::Callback<glm::vec2>(lifetime(), [this](glm::vec2 at) {
            if (m_mapView) m_mapView->setMapView(at);
        }));
    }
    m_uaSpinCallBack = std::move(spinRequest);
}

void CRichView::setMapGrid(std::vector<SGridData> cells) {
    if (m_gridMgr) m_gridMgr->setGridData(std::move(cells));
}

int CRichView::wheelSegments() const {
    return m_wheel ? m_wheel->stepCount() : 0;
}

void CRichView::endStep() {
    // The member is emptied before the call, because the callback usually starts the next show
    // step, which stores its own callback here. Clearing it afterwards would wipe that new one and
    // stop the walk.
    std::exchange(m_uaAniCallBack, {})();
}

void CRichView::showStartAni(base::Callback<> callback) {
    m_uaAniCallBack = std::move(callback);
    if (!m_bonusHelp05) {
        showFlagAni();
        return;
    }
    // The flags wait until the help calls back.
    m_bonusHelp05->openOnGameReady(base::Callback<>::member(this, &CRichView::showFlagAni));
}

void CRichView::showFlagAni() {
    if (!m_mapView) return endStep();
    m_mapView->showFlagAni(base::Callback<>::member(this, &CRichView::endStep));
}

void CRichView::showOddsNum(base::Callback<> callback) {
    m_uaAniCallBack = std::move(callback);
    const auto openWheel = [this] {
        // The tween is kept in a member so that OnDestroy can stop it. The unscaled clock keeps
        // this pause the same length when game time is slowed or stopped.
        m_twShowMapDelay = engine::tween::delayedCall(
            *this, m_fShowMapTime,
            [this] {
                if (m_SoundMgr) m_SoundMgr->playSound("ngSpin", false, false, 1);
                if (!m_wheel) return endStep();
                m_wheel->showWheelOpen(base::Callback<>::member(this, &CRichView::endStep));
            },
            engine::TweenClock::Unscaled);
    };
    if (!m_gridMgr) return openWheel();
    m_gridMgr->showNextRoundOdds(base::Callback<>(lifetime(), openWheel));
}

// Without the timer nothing spins by itself and the turn waits for the button.
void CRichView::startAutoCount() {
    if (!m_autoPlayTimer) return;
    const float wait =
        m_bAutoMode ? Bonus::BonusMgr::BONUS_AUTO_SELECT_TIME : Bonus::BonusMgr::BONUS_WAIT_FOR_AUTO_TIME;
    m_autoPlayTimer->start(base::Callback<>::member(this, &CRichView::turnOnAutoMode), wait);
}

void CRichView::setAutoMark(bool on) {
    // The canvas list may be shorter than expected: index 1 needs at least two entries, and the
    // entry itself may be empty.
    if (AUTO_CANV_INDEX < static_cast<int>(m_canvasAryGameView.size()) && m_canvasAryGameView[AUTO_CANV_INDEX])
        m_canvasAryGameView[AUTO_CANV_INDEX]->setEnabled(on);
}

void CRichView::turnOnAutoMode() {
    m_bAutoMode = true;
    setAutoMark(true);
    // The button goes off first, since this turn's spin is requested right below.
    if (m_wheel) m_wheel->setButtonON(false);
    onStartClick();
}

// Changes only the flag and the mark. A wait that is already running goes on, and turnOnAutoMode
// sets the mode again if it runs out.
void CRichView::turnOffAutoMode() {
    m_bAutoMode = false;
    setAutoMark(false);
}

void CRichView::onStartClick() {
    // A click must stop the wait, or the timer would ask for a second spin later.
    if (m_autoPlayTimer) m_autoPlayTimer->cancel();
    // Closing the help after this must not restart the count for a turn that has already been
    // spun.
    m_bReCountTimer = false;
    m_uaSpinCallBack();
}

void CRichView::onHelpOpen() {
    if (m_SoundMgr) m_SoundMgr->pauseAllSound();
    // Only a wait in progress is suspended. m_bReCountTimer records that, so onHelpClose does not
    // start a count or enable the button in the middle of an animation.
    if (m_autoPlayTimer && m_autoPlayTimer->pending()) {
        m_autoPlayTimer->suspendForHelp();
        if (m_wheel) m_wheel->setButtonON(false);
        m_bReCountTimer = true;
    }
}

void CRichView::onHelpClose() {
    // The wait starts again from its full length, whatever was left of it.
    if (m_bReCountTimer && m_autoPlayTimer && m_autoPlayTimer->resumeAfterHelp()) {
        if (m_wheel) m_wheel->setButtonON(true);
    }
    m_bReCountTimer = false;
    if (m_SoundMgr) m_SoundMgr->unPauseAllSound();
}

void CRichView::showWheelAni(int result, base::Callback<> callback) {
    m_uaAniCallBack = std::move(callback);
    // A false result means no spin was started, so the step is closed here instead of by the
    // callback. Both happening would end one step twice.
    if (!m_wheel || !m_wheel->showWheelSpin(result, base::Callback<>::member(this, &CRichView::closeWheel)))
        closeWheel();
}

void CRichView::closeWheel() {
    // The closing is not waited for: the next step starts while the wheel may still be moving.
    if (m_wheel) m_wheel->showWheelClose();
    endStep();
}

void CRichView::showWalkAni(int target, base::Callback<> callback) {
    m_uaAniCallBack = std::move(callback);
    // The path includes the cell the plane stands on: from cell 2 to cell 5 it holds four points,
    // which make three hops.
    m_v2MovePath = m_planeMoveData ? m_planeMoveData->getMovePath(target) : std::vector<glm::vec2>{};
    m_iStep = 0;
    // With no path hopStep finds nothing to fly and ends the step; with no map the hops start
    // without the zoom.
    if (m_v2MovePath.empty() || !m_mapView) return hopStep();
    m_mapView->showMapZoomIn(m_v2MovePath.front(), base::Callback<>::member(this, &CRichView::hopStep));
}

// Called once to begin and again after each hop, with m_iStep as the index of the point the plane
// has reached. With four points, three calls start hops and raise m_iStep to 3; the fourth finds 3
// + 1 < 4 false, plays the arrival sound and ends the step.
void CRichView::hopStep() {
    if (m_iStep + 1 < static_cast<int>(m_v2MovePath.size()) && m_planeMover) {
        const glm::vec2 from = m_v2MovePath[m_iStep], to = m_v2MovePath[m_iStep + 1];
        m_planeMover->showMovePlane(from, to, base::Callback<>::member(this, &CRichView::hopStep));
        ++m_iStep;
        if (m_SoundMgr) m_SoundMgr->playSound("ngFly", false, false, 1);
        // The flag is true only for the last hop: with four points, when m_iStep has just become
        // 3. The empty callback shows that the plane alone sets the pace.
        if (m_gridMgr) m_gridMgr->showNextGrid(static_cast<int>(m_v2MovePath.size()) == m_iStep + 1, {});
        return;
    }
    if (m_SoundMgr) m_SoundMgr->playSound("ngStation", false, false, 1);
    endStep();
}

void CRichView::showCellReward() {
    if (m_SoundMgr) m_SoundMgr->playSound("ngBoom", false, false, 1);
    // Runs after the tile's reward has finished, and reads the tile's position only then. Without
    // a grid the star sets off from the world origin.
    const auto flyStar = [this] {
        if (!m_starAni) return endStep();
        const glm::vec3 from = m_gridMgr ? m_gridMgr->getNowGridWorldPosition() : glm::vec3(0);
        m_starAni->showStarAni(from, base::Callback<>::member(this, &CRichView::endStep));
    };
    if (!m_gridMgr) return flyStar();
    m_gridMgr->showGridReward(base::Callback<>(lifetime(), flyStar));
}

// The value, bet and score are not used: added and multiplied cells show the same reward, and the
// new score appears in the wash step.
void CRichView::showStarAddWinAni(int, int, int, base::Callback<> callback) {
    m_uaAniCallBack = std::move(callback);
    showCellReward();
}

void CRichView::showStarMultWinAni(int, base::Callback<> callback) {
    m_uaAniCallBack = std::move(callback);
    showCellReward();
}

void CRichView::showWashPointAni(int score, base::Callback<> callback) {
    m_uaAniCallBack = std::move(callback);
    if (!m_scoreView) return endStep();
    m_scoreView->playWashPointAni(score, base::Callback<>::member(this, &CRichView::endStep));
}

void CRichView::showXWashPointAni(int score, base::Callback<> callback) {
    showWashPointAni(score, std::move(callback));
}

void CRichView::showAllMap(base::Callback<> callback) {
    m_uaAniCallBack = std::move(callback);
    if (!m_mapView) return endStep();
    m_mapView->showMapZoomOut(base::Callback<>::member(this, &CRichView::endStep));
}

void CRichView::showTotalWinAni(int win, base::Callback<> callback) {
    m_uaAniCallBack = std::move(callback);
    turnOffAutoMode();
    // Needed besides turnOffAutoMode, which leaves a running wait alone; its end would switch auto
    // mode back on over the win display.
    if (m_autoPlayTimer) m_autoPlayTimer->cancel();
    if (m_SoundMgr) {
        m_SoundMgr->stopBGM();
        m_SoundMgr->playSound("ngWin", false, false, 1);
    }
    const auto startEndWait = [this] {
        // The skip area opens only now, so a tap during the win animation cannot cut it short.
        if (m_eventTriggerSkipWin) m_eventTriggerSkipWin->setActive(true);
        if (!m_twGameEndDelayTimer) return endStep();
        m_twGameEndDelayTimer->wait(kEndWaitSeconds, base::Callback<>::member(this, &CRichView::endStep));
    };
    if (!m_youWinAni) return startEndWait();
    m_youWinAni->showTotalWinAni(win, base::Callback<>(lifetime(), startEndWait));
}

void CRichView::skipGameEndDelay() {
    if (m_SoundMgr) m_SoundMgr->stopSound("ngWin");
    if (m_eventTriggerSkipWin) m_eventTriggerSkipWin->setActive(false);
    // Comes last, because ending the wait can lead through endStep to the end of the game.
    if (m_twGameEndDelayTimer) m_twGameEndDelayTimer->Skip();
}

void CRichView::OnDestroy() {
    // The delayed call uses this view, so it must not outlive it.
    m_twShowMapDelay.kill();
}

}  // namespace BonusGame05
