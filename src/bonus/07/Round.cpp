/*
 * Runs one stage from the rise of its boards to the event that ends it. Initial and SetResult
 * prepare it, and Open starts the clock that leads through hints to automatic shooting. Taps and
 * automatic shots meet in DoShoot, which takes the next value by shot number, and afterShot then
 * raises the win, arrow, stage-change or out-of-boards event, or waits for the next shot.
 * ShowAllIcon later turns the leftover boards using the same shot counter.
 */
#include "bonus/07/Round.h"

#include <algorithm>

#include "bonus/07/Board.h"
#include "bonus/07/rules/ShootGameData.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "slot/reels/ReelRandom.h"

namespace Bonus07 {

void Round::describe(engine::Type<Round>& type) {
    type.field("m_SoundMgr", &Round::m_SoundMgr).method("AutoPlay", &Round::AutoPlay).method("Prompt", &Round::Prompt);
}

// Call once per stage: a second call would add another pair of timers and append a second suffix
// to the child names. The index given to a board is its child position, so a child without a Board
// leaves a gap in the numbers that go into the record.
void Round::Initial(int _iRoundIndex) {
    m_iRoundIndex = _iRoundIndex;
    m_listBoard.clear();
    const auto children = object().children();
    for (size_t i = 0; i < children.size(); ++i) {
        Board* board = children[i]->getComponent<Board>();
        if (!board) continue;
        m_listBoard.push_back(board);
        board->Initial(Board::BeShootEvent(lifetime(), [this](Board* b) { onBoardShot(b); }));
        board->SetIndex(static_cast<int>(i));
        children[i]->setName(children[i]->name() + "_" + std::to_string(i));
    }
    m_DelayTimer = &object().addComponent<UTimer_Test::DelayTimer>();
    m_idleWait = &object().addComponent<Bonus::IdleAutoPlay>();
}

void Round::SetResult(std::vector<int> _iAryTarget, std::array<int, 2> _iAryAniIndex) {
    m_iAryTarget = std::move(_iAryTarget);
    m_iAryAniIndex = _iAryAniIndex;
}

std::vector<Board*> Round::freeBoards() const {
    std::vector<Board*> out;
    for (const auto& board : m_listBoard)
        if (board && !board->bShoot()) out.push_back(board.get());
    return out;
}

void Round::lockAll(bool enable) {
    for (const auto& board : m_listBoard)
        if (board) board->Lock(enable);
}

void Round::dropDelays() {
    if (m_DelayTimer) m_DelayTimer->CancelDelay();
    if (m_idleWait) m_idleWait->cancel();
    m_bIsTimerCount = false;
}

// Boards are locked before they rise, and the idle wait begins only after kReadyDelay, 0.5 s
// against a rise of 0.4 s.
void Round::Open(bool _bAutoMode) {
    m_bAutoMode = _bAutoMode;
    object().setActive(true);
    lockAll(false);
    m_bLevel_1 = false;
    for (const auto& board : m_listBoard)
        if (board) board->PlayUp();
    m_DelayTimer->DelayTimeToDo(kReadyDelay, base::Callback<>(lifetime(), [this] { ReadyAutoPlay(); }));
}

void Round::ResetAutoPlay() {
    dropDelays();
    m_fPromptTime = 0;
}

// Restarts the idle wait from zero, which happens after every manual shot that leaves the stage
// running. An automatic stage skips the wait and shoots at once.
void Round::ReadyAutoPlay() {
    if (m_bRoundOver) return;
    if (m_bAutoMode) {
        AutoPlay();
        return;
    }
    ResetAutoPlay();
    m_bIsTimerCount = true;
    m_DelayTimer->DelayTimeToDo(PROMPT_TIME_1, base::Callback<>(lifetime(), [this] { Prompt(); }));
    m_idleWait->start(base::Callback<>(lifetime(), [this] { AutoPlay(); }), AUTO_PLAY_TIME);
}

// Hints speed up as the wait goes on. The first comes at 2 s, then every 0.5 s until m_fPromptTime
// reaches 2, at 4 s, then every 0.25 s until it reaches 4, at 6 s, which is AUTO_PLAY_TIME.
void Round::Prompt() {
    if (m_bAutoMode || m_bRoundOver) return;
    for (Board* board : freeBoards()) board->DoPrompt();
    if (m_fPromptTime >= PROMPT_TIME_2) return;  // the last hint, as auto play begins
    const float interval = m_fPromptTime < PROMPT_TIME_1 ? PROMPT_PER_TIME_1 : PROMPT_PER_TIME_2;
    m_fPromptTime += interval;
    m_DelayTimer->DelayTimeToDo(interval, base::Callback<>(lifetime(), [this] { Prompt(); }));
}

void Round::AutoPlay() {
    if (m_bRoundOver) return;
    // Raised only when the stage switches by itself; a stage opened in auto mode already has the
    // flag set and stays silent.
    if (!m_bAutoMode) m_StartAutoPlay();
    m_bAutoMode = true;
    lockAll(false);
    autoShoot();
}

void Round::autoShoot() {
    if (!m_bAutoMode || m_bRoundOver) {
        dropDelays();
        return;
    }
    const std::vector<Board*> free = freeBoards();
    if (free.empty()) return;  // the last shot already ended the stage
    Board* board = free[slot::reelRandomRange(0, static_cast<int>(free.size()))];
    if (m_SoundMgr) m_SoundMgr->playSound("ngSelect");
    m_BeShootBoard = board;
    DoShoot();
    // DoShoot may just have ended the stage and cleared auto mode, so the flags are read again
    // before another shot is scheduled.
    if (m_bAutoMode && !m_bRoundOver)
        m_DelayTimer->DelayTimeToDo(AUTO_SHOOT_TIME, base::Callback<>(lifetime(), [this] { autoShoot(); }));
}

void Round::onBoardShot(Board* board) {
    if (m_bRoundOver || !board || board->bShoot()) return;
    if (m_SoundMgr) m_SoundMgr->playSound("ngSelect");
    // The pending hint and the automatic start must go before the shot, or they could fire while
    // it is being handled.
    dropDelays();
    m_BeShootBoard = board;
    lockAll(false);
    DoShoot();
}

void Round::DoShoot() {
    Board* board = m_BeShootBoard.get();
    if (!board) return;
    const int n = m_iShootCount;
    const int v = n < static_cast<int>(m_iAryTarget.size()) ? m_iAryTarget[n] : 0;
    // A pair of -1 and -1 matches no shot number, so such a stage lights no boards.
    if (n == m_iAryAniIndex[0] || n == m_iAryAniIndex[1]) m_ilistAniBoard.push_back(board);
    // The search comes before the value is added, or each value would match itself. With 15, 30,
    // 0, 30 the fourth shot ends the stage as a win. Zeros are never stored, so a second arrow is
    // not taken for a repeat.
    if (std::find(m_iListRate.begin(), m_iListRate.end(), v) != m_iListRate.end()) m_bEnd = true;
    if (v != 0) {
        m_iListRate.push_back(v);
    } else {
        m_bGetLevelUp = true;
        ++m_iLevelUp;
    }
    // The record and the count move on before the stage hears the shot, so what it does next sees this shot done.
    m_strCourse += recordEntry(m_iRoundIndex, board->iIndex(), v);
    ++m_iShootCount;
    board->DoShootAni(v, !m_bLevel_1, {});
    afterShot();
}

void Round::afterShot() {
    m_bRoundOver = false;
    if (m_bEnd) {
        m_bRoundOver = true;
        dropDelays();
        m_bAutoMode = false;
        m_WinEvent();
        return;
    }
    // The first arrow only raises the arrow event and play goes on. The second raises that event
    // first and then the stage change, so listeners hear them in this order.
    if (m_bGetLevelUp) {
        m_bGetLevelUp = false;
        m_ArrowUpEvent();
        if (m_iLevelUp >= 2) {
            m_bRoundOver = true;
            dropDelays();
            m_bAutoMode = false;
            m_LevelUpEvent();
            return;
        }
    }
    if (freeBoards().empty()) {
        // Nothing ended the stage and nothing is left to shoot: the game goes on to its end.
        m_bRoundOver = true;
        dropDelays();
        m_bAutoMode = false;
        m_OutOfBoards();
        return;
    }
    if (m_bAutoMode) return;  // the next automatic shot is already on its way
    lockAll(true);
    ReadyAutoPlay();
}

void Round::ShowAllIcon(AniBack _ShowIconBack) {
    m_ShowIconBack = std::move(_ShowIconBack);
    const std::vector<Board*> free = freeBoards();
    m_iCallCount = static_cast<int>(free.size());
    m_iCallBackCount = 0;
    for (Board* board : free) {
        // Continues where the shots stopped: after five shots the first leftover board takes value
        // 5, counting from 0. These turns are not added to the record.
        const int n = m_iShootCount++;
        const int v = n < static_cast<int>(m_iAryTarget.size()) ? m_iAryTarget[n] : 0;
        board->ShowIcon(v, base::Callback<>(lifetime(), [this] { ++m_iCallBackCount; }), !m_bLevel_1, false);
    }
    // Moved out and cleared before the call, so a new callback stored while this one runs is not
    // wiped afterwards.
    AniBack done = std::move(m_ShowIconBack);
    m_ShowIconBack = {};
    done();
}

void Round::DoWinAni() {
    for (const auto& board : m_ilistAniBoard)
        if (board) board->PlayIconWin(2.0f);
}

void Round::StartCountTime() {
    if (m_DelayTimer) m_DelayTimer->CancelAllPause();
    if (m_idleWait) m_idleWait->resume();
}

void Round::StopCountTime() {
    if (m_DelayTimer) m_DelayTimer->AllPause();
    if (m_idleWait) m_idleWait->pause();
}

}  // namespace Bonus07
