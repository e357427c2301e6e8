/*
 * Turns each step of the cup game into a sequence across the odds, cups, suns and score managers,
 * joined by nested callbacks. The steps with several stages keep the caller's callback in one
 * shared member, so they must not overlap. The view also runs the countdown to an automatic pick,
 * which a pick or the help panel stops, and the wait at the end of the game. initView must come
 * before the other steps, since it creates the two wait components and sets up the managers.
 */
#include "bonus/06/CupGameView.h"

#include "bonus/06/CupsMgr.h"
#include "bonus/06/OddsMgr.h"
#include "bonus/06/ScoreMgr.h"
#include "bonus/06/SunsMgr.h"
#include "bonus/BonusMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace Bonus06 {

void CupGameView::describe(engine::Type<CupGameView>& type) {
    // The managers entered as required are used without a null test; the other references may be
    // unset and are tested or just passed on.
    type.field("m_AryCanvas", &CupGameView::m_AryCanvas)
        .field("m_help", &CupGameView::m_help)
        .field("m_btnOpenHelp", &CupGameView::m_btnOpenHelp)
        .required("m_OddsMgr", &CupGameView::m_OddsMgr)
        .required("m_CupsMgr", &CupGameView::m_CupsMgr)
        .required("m_SunsMgr", &CupGameView::m_SunsMgr)
        .required("m_ScoreMgr", &CupGameView::m_ScoreMgr)
        .field("m_eventTriggerSkipWin", &CupGameView::m_eventTriggerSkipWin)
        .field("m_soundMgr", &CupGameView::m_soundMgr)
        .field("m_fWaitForSpeedUpTime", &CupGameView::m_fWaitForSpeedUpTime)
        .method("onPlayerSelectCup", &CupGameView::onPlayerSelectCup)
        .method("onClickAutoPanel", &CupGameView::onClickAutoPanel)
        .method("skipWinWait", &CupGameView::skipWinWait);
}

CupsMgr* CupGameView::cups() const {
    return m_CupsMgr.get();
}

float CupGameView::now() const {
    return world().clock().time();
}

void CupGameView::initCanvas(engine::Camera* camera) {
    m_GameCamera.take(camera, true);
    for (const auto& canvas : m_AryCanvas)
        if (canvas && camera) canvas->setWorldCamera(camera);
}

void CupGameView::undoCameraSetting() {
    m_GameCamera.restore();
}

// Ignores an index past the end or an unset canvas. The index must not be negative, as only the
// upper bound is tested.
void CupGameView::setPanel(int index, bool on) {
    if (index < static_cast<int>(m_AryCanvas.size()) && m_AryCanvas[index]) m_AryCanvas[index]->object().setActive(on);
}

void CupGameView::initView(base::Callback<int> pickHandler, base::Callback<> pickShown) {
    m_CupSelectCallback = std::move(pickHandler);
    // Each call adds new wait components, so initView is meant to run once per game.
    m_idleWait = &object().addComponent<Bonus::IdleAutoPlay>();
    m_endWait = &object().addComponent<Bonus::EndWait>();
    m_OddsMgr->init();
    m_CupsMgr->init(base::Callback<int>(lifetime(), [this](int cup) { onPlayerSelectCup(cup); }), std::move(pickShown));
    m_ScoreMgr->init();
    m_SunsMgr->init();
    if (m_help) m_help->init(m_btnOpenHelp.get(), this);
    setPanel(AUTO_PANEL_INDEX, false);
    if (m_eventTriggerSkipWin) m_eventTriggerSkipWin->setActive(false);
}

void CupGameView::showStart(int32_t bet, base::Callback<> callback) {
    // Kept in a member because the help panel may come between this call and showBet.
    m_iBet = bet;
    m_ViewShowEndCallback = std::move(callback);
    const base::Callback<> start(lifetime(), [this] { showBet(); });
    if (m_help)
        m_help->openOnGameReady(start);
    else
        start();
}

void CupGameView::showBet() {
    m_ScoreMgr->showBet(m_iBet, base::Callback<>(lifetime(), [this] {
                            showNextSunDown(base::Callback<>(lifetime(), [this] {
                                m_CupsMgr->showAllCupUp(base::Callback<>(lifetime(), [this] {
                                    // Copied before the call, because CupGame answers with
                                    // showUpdateOdds, which stores a new callback in the same
                                    // member.
                                    base::Callback<> done = m_ViewShowEndCallback;
                                    done();
                                }));
                            }));
                        }));
}

// The values are rolled in the open, then the cups come down over them and are shuffled. The
// countdown starts only after the shuffle, when the buttons are already active.
void CupGameView::showUpdateOdds(std::vector<int> values, base::Callback<> callback) {
    m_ViewShowEndCallback = std::move(callback);
    m_OddsMgr->showRadomOdds(std::move(values), base::Callback<>(lifetime(), [this] {
                                 m_CupsMgr->showCupDown(base::Callback<>(lifetime(), [this] {
                                     m_CupsMgr->showCupMove(base::Callback<>(lifetime(), [this] {
                                         startAutoTimer();
                                         base::Callback<> done = m_ViewShowEndCallback;
                                         done();
                                     }));
                                 }));
                             }));
}

void CupGameView::setOdds(const std::vector<int>& arranged) {
    m_OddsMgr->setAllOdds(arranged);
}

void CupGameView::startAutoTimer() {
    m_CupsMgr->showCupsTip();
    const base::Callback<> pick(lifetime(), [this] { autoSelectCup(); });
    const float wait = Bonus::BonusMgr::BONUS_WAIT_FOR_AUTO_TIME;
    // Both the short wait of auto play and the speed-up of the tips apply only if the speed-up
    // time is below the full wait. With 4 s against 6 s, the tips speed up at 4 s and the pick
    // comes 2 s later.
    if (m_fWaitForSpeedUpTime < wait) {
        if (m_bAutoSelect) {
            m_idleWait->start(pick, Bonus::BonusMgr::BONUS_AUTO_SELECT_TIME);
            return;
        }
        m_delayBonusTimer.delayToCallback(m_fWaitForSpeedUpTime, [this] { m_CupsMgr->speedUpCupTips(); });
    }
    m_idleWait->start(pick, wait);
}

// Both timers must stop together; otherwise the speed-up could still fire after the pick.
void CupGameView::stopAutoTimer() {
    m_idleWait->cancel();
    m_delayBonusTimer.stopTween();
}

void CupGameView::autoSelectCup() {
    m_bAutoSelect = true;
    setPanel(AUTO_PANEL_INDEX, true);
    // The random pick clicks a cup's button, so it comes back through onPlayerSelectCup like a
    // player's own.
    m_CupsMgr->radomSelectCup();
}

// Ends auto play from the next countdown on, which then has its full length again.
void CupGameView::onClickAutoPanel() {
    m_bAutoSelect = false;
    setPanel(AUTO_PANEL_INDEX, false);
}

void CupGameView::onPlayerSelectCup(int cup) {
    if (m_soundMgr) m_soundMgr->playSound("ngSelect");
    // Stops the countdown before the game hears of the pick, so no automatic pick can follow a
    // manual one.
    stopAutoTimer();
    m_CupSelectCallback(cup);
}

void CupGameView::showSelectResult(bool good, base::Callback<> callback) {
    if (m_soundMgr) m_soundMgr->playSound(good ? "ngAward" : "ngCollect");
    m_CupsMgr->showCupSelectResult(good, std::move(callback));
}

void CupGameView::showReward(int32_t reward, base::Callback<> callback) {
    m_ScoreMgr->showNomalScore(reward, std::move(callback));
}

void CupGameView::showNextSunDown(base::Callback<> callback) {
    // One sun falls in the opening and one before each further round, so three rounds use suns 0,
    // 1 and 2. With none left the callback runs at once, which keeps the chain going.
    if (m_iSunFallCount >= MAX_SUN_NUM || m_iSunFallCount >= m_SunsMgr->sunCount()) {
        callback();
        return;
    }
    m_SunsMgr->showSunFall(m_iSunFallCount++, std::move(callback));
}

void CupGameView::showOtherOdds(bool bear, base::Callback<> callback) {
    m_CupsMgr->showOtherCupUp(std::move(callback), bear);
}

void CupGameView::showGameResult(int32_t total, bool lastPickWon, base::Callback<> callback) {
    m_ViewShowEndCallback = std::move(callback);
    if (m_soundMgr) {
        m_soundMgr->playSound("ngWin");
        m_soundMgr->stopBGM();
    }
    setPanel(AUTO_PANEL_INDEX, false);
    m_CupsMgr->showCupTotalResult(lastPickWon);
    // Holds the time at which the win sound started; showEndScoreDelay turns it into the remaining
    // wait.
    m_fGameEndDelay = now();
    m_ScoreMgr->showTotalScore(total, base::Callback<>(lifetime(), [this] { showEndScoreDelay(); }));
}

void CupGameView::showEndScoreDelay() {
    if (m_eventTriggerSkipWin) m_eventTriggerSkipWin->setActive(true);
    const float length = m_soundMgr ? m_soundMgr->getSoundLength("ngWin") : 0.0f;
    // Waits for the rest of the win sound: if it lasts 5 s and the score took 3 s, 2 s remain. A
    // longer count gives 0, as does a missing sound manager.
    m_fGameEndDelay = std::max(0.0f, length - (now() - m_fGameEndDelay));
    m_endWait->wait(m_fGameEndDelay, base::Callback<>(lifetime(), [this] { showEndTimeUp(); }));
    // A pause during the score count found no wait to stop, so the new wait is paused here and
    // marked for unPauseAnimation.
    if (m_bPaused) {
        m_endWait->pause();
        m_bTimerStop = true;
    }
}

void CupGameView::showEndTimeUp() {
    if (m_soundMgr) m_soundMgr->stopSound("ngCoin");
    // Takes the callback out of the member first, so a second run cannot end the game again with
    // it.
    base::Callback<> done = std::move(m_ViewShowEndCallback);
    m_ViewShowEndCallback = {};
    done();
}

void CupGameView::skipWinWait() {
    if (m_eventTriggerSkipWin) m_eventTriggerSkipWin->setActive(false);
    if (m_soundMgr) m_soundMgr->stopSound("ngWin");
    // A click when no wait is pending skips nothing.
    if (m_endWait && m_endWait->pending()) m_endWait->Skip();
}

void CupGameView::onHelpOpen() {
    if (m_soundMgr) m_soundMgr->pauseAllSound();
    // Only a running countdown is stopped and marked. Help opened at another moment, such as
    // during the shuffle, leaves the timers alone.
    if (countdownRunning()) {
        m_CupsMgr->closeCupsTip();
        stopAutoTimer();
        m_bReCountTimer = true;
    }
}

void CupGameView::onHelpClose() {
    if (m_soundMgr) m_soundMgr->unPauseAllSound();
    if (!m_bReCountTimer) return;
    m_bReCountTimer = false;
    // Starts the countdown from the beginning, not from the time that was left, and shows the tips
    // again.
    startAutoTimer();
}

void CupGameView::pauseAnimation() {
    m_bPaused = true;
    if (m_endWait && m_endWait->pending()) {
        m_endWait->pause();
        m_bTimerStop = true;
    }
}

void CupGameView::unPauseAnimation() {
    m_bPaused = false;
    // Resumes the end wait only if a pause had stopped it.
    if (!m_bTimerStop) return;
    m_bTimerStop = false;
    if (m_endWait) m_endWait->resume();
}

void CupGameView::Update() {
    // The speed-up timer moves only through this call, so a pause holds it.
    if (!m_bPaused) m_delayBonusTimer.UpdateTween(true);
}

}  // namespace Bonus06
