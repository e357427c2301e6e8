/*
 * Sequences the whole game on screen: it opens the stages one after another, reacts to the events
 * each stage raises, and ends with the score count and the completion callback. Nearly every step
 * is queued through after() on one delay timer, so pausing that timer holds the sequence in place.
 * Init must run first, as it creates the timer and the end wait and connects the stages. Both a
 * win and a stage change light the pair, turn the remaining boards and then branch; ShowScore is
 * where all endings meet.
 */
#include "bonus/07/ShootGameView.h"

#include "bonus/07/AniMgr.h"
#include "bonus/07/Board.h"
#include "bonus/07/Round.h"
#include "bonus/07/ShowScore.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace Bonus07 {

void ShootGameView::describe(engine::Type<ShootGameView>& type) {
    type.field("m_AryRound", &ShootGameView::m_AryRound)
        .field("m_AniMgr", &ShootGameView::m_AniMgr)
        .field("m_ShowScore", &ShootGameView::m_ShowScore)
        .field("m_imgBack", &ShootGameView::m_imgBack)
        .field("m_sprBackGroup", &ShootGameView::m_sprBackGroup)
        .field("m_LevelUp", &ShootGameView::m_LevelUp)
        .field("m_ObjYouWin", &ShootGameView::m_ObjYouWin)
        .field("m_Help", &ShootGameView::m_Help)
        .field("m_btnOpenHelp", &ShootGameView::m_btnOpenHelp)
        .field("m_fExpAniTime", &ShootGameView::m_fExpAniTime)
        .field("m_AutoCanvas", &ShootGameView::m_AutoCanvas)
        .field("m_SoundMgr", &ShootGameView::m_SoundMgr)
        .field("m_eventTriggerSkipWait", &ShootGameView::m_eventTriggerSkipWait)
        .method("OnClickAutoPanel", &ShootGameView::OnClickAutoPanel)
        .method("onSkipGameWait", &ShootGameView::onSkipGameWait);
}

Round* ShootGameView::nowRound() const {
    return m_NowRound.get();
}

// Steps are independent delays counted from the moment of the call, so several can be pending
// together. Nest the calls when one step must follow another.
void ShootGameView::after(float seconds, std::function<void()> step) {
    m_DelayTimer->DelayTimeToDo(seconds, base::Callback<>(lifetime(), std::move(step)));
}

void ShootGameView::Init(OnCompleteEvent _Complete) {
    m_Complete = std::move(_Complete);
    if (m_eventTriggerSkipWait) m_eventTriggerSkipWait->setActive(false);
    for (size_t i = 0; i < m_AryRound.size(); ++i) {
        if (!m_AryRound[i]) continue;
        m_AryRound[i]->Initial(static_cast<int>(i));
        listen(*m_AryRound[i]);
    }
    m_iRound = 0;
    m_NowRound = m_AryRound.empty() ? nullptr : m_AryRound.front().get();
    if (m_NowRound) m_NowRound->object().setActive(true);
    if (m_ShowScore) m_ShowScore->initScoreAni();
    if (m_ObjYouWin) m_ObjYouWin->setActive(false);
    if (m_LevelUp) m_LevelUp->setActive(false);
    setAutoCanvas(false);
    if (m_imgBack && !m_sprBackGroup.empty()) m_imgBack->setSprite(m_sprBackGroup.front().shared());
    // Both must exist before the start callback below, which may run at once when there is no help
    // panel.
    m_DelayTimer = &object().addComponent<UTimer_Test::DelayTimer>();
    m_endWait = &object().addComponent<Bonus::EndWait>();
    // The help collects the pausable parts of every stage while all of them are still shown.
    const base::Callback<> start(lifetime(), [this] { startPlay(); });
    if (m_Help) {
        m_Help->init(m_btnOpenHelp.get(), this);
        m_Help->openOnGameReady(start);
    } else {
        start();
    }
    for (size_t i = 1; i < m_AryRound.size(); ++i)
        if (m_AryRound[i]) m_AryRound[i]->object().setActive(false);
}

void ShootGameView::listen(Round& round) {
    round.m_LevelUpEvent = base::Callback<>(lifetime(), [this] { onLevelUp(); });
    round.m_WinEvent = base::Callback<>(lifetime(), [this] { onWin(); });
    round.m_ArrowUpEvent = base::Callback<>(lifetime(), [this] { onArrowUp(); });
    round.m_StartAutoPlay = base::Callback<>(lifetime(), [this] { onStartAutoPlay(); });
    round.m_OutOfBoards = base::Callback<>(lifetime(), [this] { onOutOfBoards(); });
}

void ShootGameView::SetRoundResult(const ShootGameData::ResultData& _ResultData, int32_t serverWin) {
    m_iFinalScore = _ResultData.iFinalScore();
    m_iServerWin = serverWin;
    const auto& pairs = _ResultData.iListAniTarget();
    // Stops at the shorter of the two lists. A stage beyond the data keeps its empty value list,
    // where each shot counts as 0, an arrow. A missing pair becomes -1 and -1, which no shot
    // number equals.
    for (size_t s = 0; s < m_AryRound.size() && s < _ResultData.iListTarget().size(); ++s) {
        if (!m_AryRound[s]) continue;
        const std::array<int, 2> pair = s < pairs.size() ? pairs[s] : std::array<int, 2>{-1, -1};
        m_AryRound[s]->SetResult(_ResultData.iListTarget()[s], pair);
    }
}

void ShootGameView::startPlay() {
    if (m_NowRound) m_NowRound->Open(false);
}

void ShootGameView::setAutoCanvas(bool on) {
    if (m_AutoCanvas) m_AutoCanvas->setActive(on);
}

void ShootGameView::onStartAutoPlay() {
    m_bAutoMode = true;
    setAutoCanvas(true);
}

void ShootGameView::OnClickAutoPanel() {
    // The stage in play keeps shooting by itself; the next one opens waiting for the player.
    m_bAutoMode = false;
    setAutoCanvas(false);
}

void ShootGameView::onArrowUp() {
    // On a second arrow this step is queued just before the one that lights the pair, with the
    // same delay.
    after(m_fExpAniTime, [this] {
        if (m_AniMgr) m_AniMgr->PlayArrow_Up();
    });
}

// With m_fExpAniTime at its default of 0.6 s, the pair lights 0.6 s after the shot and the rest
// turn 2.5 s later, once the 2 s pulse is over. The next step follows after the given delay: a win
// shows its score 4.6 s after the shot, and a stage change starts after 5.1 s.
void ShootGameView::lightPairThenTurn(std::function<void()> next, float delay) {
    after(m_fExpAniTime, [this, next = std::move(next), delay] {
        if (m_SoundMgr) m_SoundMgr->playSound("ngGrow");
        if (m_NowRound) m_NowRound->DoWinAni();
        after(kTurnRestDelay, [this, next, delay] {
            if (!m_NowRound) return;
            m_NowRound->ShowAllIcon(base::Callback<>(lifetime(), [this, next, delay] { after(delay, next); }));
        });
    });
}

void ShootGameView::onWin() {
    lightPairThenTurn([this] { ShowScore(m_iFinalScore); }, kWinShowDelay);
}

void ShootGameView::onLevelUp() {
    // With three stages, index 2 is the last: 2 + 1 reaches the size and there is no stage to
    // open.
    if (m_iRound + 1 >= static_cast<int>(m_AryRound.size())) {
        // A stage change out of the last stage: the data end without a win, and the display shows the server's.
        lightPairThenTurn([this] { ShowScore(m_iServerWin); }, kWinShowDelay);
        return;
    }
    lightPairThenTurn([this] { DoLevelUpAni(); }, kLevelUpDelay);
}

void ShootGameView::onOutOfBoards() {
    // No board is left to turn here, so the pair and turning steps are left out.
    after(m_fExpAniTime, [this] { ShowScore(m_iServerWin); });
}

void ShootGameView::DoLevelUpAni() {
    if (m_SoundMgr) m_SoundMgr->playSound("ngLevelup");
    if (m_LevelUp) m_LevelUp->setActive(true);
    if (m_NowRound) m_NowRound->object().setActive(false);
    if (m_AniMgr) m_AniMgr->PlayLevelUp(true);
    // m_iRound itself moves on only when the next stage opens, so until then m_NowRound still
    // refers to the finished stage.
    const int next = m_iRound + 1;
    if (m_imgBack && next < static_cast<int>(m_sprBackGroup.size()))
        m_imgBack->setSprite(m_sprBackGroup[next].shared());
    after(kLevelRestDelay, [this] {
        if (m_AniMgr) m_AniMgr->PlayLevelUp(false);
    });
    // Counted from the same moment as the step above, so the next stage opens 0.5 s after the
    // stage display stops cheering.
    after(kNextStageDelay, [this] {
        if (m_LevelUp) m_LevelUp->setActive(false);
        ++m_iRound;
        // The index is in range because onLevelUp sends the last stage to the score display
        // instead.
        m_NowRound = m_AryRound[m_iRound].get();
        if (m_NowRound) m_NowRound->Open(m_bAutoMode);
    });
}

void ShootGameView::ShowScore(int32_t score) {
    // Stored because the count starts only after kCountDelay and reads the member then; it also
    // replaces the data's score when the server's win is shown.
    m_iFinalScore = score;
    m_bAutoMode = false;
    setAutoCanvas(false);
    if (m_SoundMgr) {
        m_SoundMgr->stopBGM();
        m_SoundMgr->playSound("ngWin");
    }
    if (m_ObjYouWin) m_ObjYouWin->setActive(true);
    after(kCountDelay, [this] {
        // The skip trigger and the end wait start only once the count has finished, so the count
        // itself cannot be skipped here. Without a score display the same step runs directly, so
        // the game still ends.
        auto counted = base::Callback<>(lifetime(), [this] {
            if (m_eventTriggerSkipWait) m_eventTriggerSkipWait->setActive(true);
            m_endWait->wait(kEndWait, base::Callback<>(lifetime(), [this] { EndGame(); }));
        });
        if (m_ShowScore)
            m_ShowScore->playScoreAni(m_iFinalScore, counted);
        else
            counted();
    });
}

void ShootGameView::onSkipGameWait() {
    // Ignores clicks outside the end wait, including those that come before Init has created it.
    if (!m_endWait || !m_endWait->pending()) return;
    if (m_eventTriggerSkipWait) m_eventTriggerSkipWait->setActive(false);
    m_DelayTimer->CancelDelay();
    if (m_SoundMgr) m_SoundMgr->stopSound("ngWin");
    m_endWait->Skip();
}

void ShootGameView::EndGame() {
    // Lets the completion callback run only once, however the end wait finishes.
    if (m_bEnded) return;
    m_bEnded = true;
    std::string record;
    // Joined in stage order; a stage that was never played adds an empty string.
    for (const auto& round : m_AryRound)
        if (round) record += round->strCourse();
    OnCompleteEvent complete = m_Complete;
    complete(record);
}

void ShootGameView::onHelpOpen() {
    if (m_SoundMgr) m_SoundMgr->pauseAllSound();
}

void ShootGameView::onHelpClose() {
    if (m_SoundMgr) m_SoundMgr->unPauseAllSound();
    // Help closed during the idle wait gives the player the full wait again: after 5 s of waiting,
    // hints still start 2 s later and automatic shooting 6 s later. A stage that is rising, over
    // or shooting by itself is left as it was.
    if (m_NowRound && !m_NowRound->bAutoMode() && m_NowRound->bTimerActive()) {
        m_NowRound->ResetAutoPlay();
        m_NowRound->ReadyAutoPlay();
    }
}

void ShootGameView::pauseAnimation() {
    // The timer and the end wait are null until Init, so a pause before that does nothing to them.
    if (m_DelayTimer) m_DelayTimer->AllPause();
    if (m_endWait) m_endWait->pause();
}

void ShootGameView::unPauseAnimation() {
    if (m_DelayTimer) m_DelayTimer->CancelAllPause();
    if (m_endWait) m_endWait->resume();
}

}  // namespace Bonus07
