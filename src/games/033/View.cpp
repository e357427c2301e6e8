/*
 * Builds the view from its scene templates, hands logins and results to the reel machine, and
 * plays a landed spin's wins board by board. The win sequence is a loop of callbacks: DoWinAni
 * starts the cells, AniBack passes the score to the view, OnAddScoreEnd chooses the next free spin
 * or the end, and RunFreeSpin lands the next board and returns to DoWinAni. The board index and
 * the count of free spins started carry the loop's state, and PlayAni resets both. Initial has to
 * run first, because it connects the machine, the sequence and the panel.
 */
#include "games/033/View.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "slot/panel/CGameControlMgr.h"
#include "slot/show/CGameControlBigWin.h"

namespace GameService033 {

// ---- The sequence ----

void VAniMgr::Initial(engine::Component& owner, CBarMachine* bars, IEffectMgr* effects) {
    m_owner = &owner;
    m_Bar = bars;
    m_EffectMgr = effects;
    if (m_EffectMgr) m_EffectMgr->Init();
}

// Needs non-null `wins`, which is read at once. Keeping the shared pointer keeps the list alive
// that m_NowSingleWinData points into. Board 0 is the paid spin, so 4 boards give 3 free spins.
void VAniMgr::PlayAni(std::shared_ptr<AllWinData> wins, std::function<void()> done) {
    m_iNowPlate = 0;
    m_iFreeNowCount = 0;
    m_bFreeGameing = false;
    m_AllWinData = std::move(wins);
    m_AniCallBack = std::move(done);
    auto& list = m_AllWinData->m_WinData.m_listSingleWinData;
    m_NowSingleWinData = list.empty() ? nullptr : &list.front();
    m_iFreeTime = std::max(0, int(m_AllWinData->m_ResultData.m_iListAryIconData.size()) - 1);
    DoWinAni();
}

// Runs up to twice for board 0: once to start the respin, then again from the respin's callback to
// play the win.
void VAniMgr::DoWinAni() {
    m_cellEnds.start();
    SingleWinData* record = m_NowSingleWinData;
    // The flag is cleared before the respin starts; left set, the second pass would respin again
    // without end. Free boards can carry the flag too, so m_bFreeGameing keeps them from
    // respinning.
    if (record && record->m_bRespin && !m_bFreeGameing && m_Bar) {
        // The respin comes first; the board step after it plays the board's win.
        record->m_bRespin = false;
        m_Bar->Respin(record->m_iRate, step([this] { DoWinAni(); }));
        return;
    }
    // A board without a win has nothing to animate or count up, so the sequence goes straight on
    // to the next free spin or the end.
    if (!record || !record->m_bWin) {
        OnAddScoreEnd();
        return;
    }
    if (m_Bar) m_Bar->setPlayUnitActive(true);
    if (m_SoundMgr) m_SoundMgr->PlaySound(record->m_bBigWin ? SoundMgr::BIG_WIN : SoundMgr::WIN, 0.7f);
    for (int i = 0; i < kCells; ++i)
        if (PlayUnit* unit = cell(i)) {
            // Expected before the animation starts, so that a cell which calls back at once is
            // already counted.
            m_cellEnds.expect();
            unit->DoWinAni(step([this] { AniBack(); }));
        }
    if (m_EffectMgr) m_EffectMgr->PlayWinFrame(true, record->m_bBigWin);
    m_cellEnds.started(step([this] { AniBack(); }));
}

// Called as cell animations end, and does nothing until arrive() returns true. The sequence then
// waits for the win display: it goes on when OnAddScoreEnd is called.
void VAniMgr::AniBack() {
    if (!m_cellEnds.arrive()) return;
    const SingleWinData* record = m_NowSingleWinData;
    if (m_EffectMgr) m_EffectMgr->PlayWinFrame(false, record && record->m_bBigWin);
    if (m_AddScore) m_AddScore(record ? record->WinScore : 0);
}

// Decides what follows a board. With 2 free spins, the first call (0 started) plays the intro, the
// second (1 started) plays the wild change, and the third (2 started) closes the free game and
// reports the end.
void VAniMgr::OnAddScoreEnd() {
    if (m_iFreeNowCount < m_iFreeTime) {
        if (m_iFreeNowCount == 0) {
            // The free-game flag goes up when the intro has ended, just before the first free
            // spin.
            const auto start = step([this] {
                m_bFreeGameing = true;
                RunFreeSpin();
            });
            if (m_SoundMgr) m_SoundMgr->PlayBGMusic(1);
            if (m_CGameControlMgr) m_CGameControlMgr->showCustomize(true, m_iFreeTime);
            m_cellEnds.start();
            if (m_EffectMgr)
                m_EffectMgr->PlayFreeGameAni(start);
            else
                start();
            return;
        }
        if (m_SoundMgr) m_SoundMgr->PlaySound(SoundMgr::BULL, 0.7f);
        if (PlayUnit* middle = cell(CBarMachine::MIDDLE_BAR))
            middle->PlayWildChange(step([this] { RunFreeSpin(); }));
        else
            RunFreeSpin();
        return;
    }
    if (PlayUnit* middle = cell(CBarMachine::MIDDLE_BAR)) middle->ShowWildRate(0);
    if (m_bFreeGameing) {
        m_bFreeGameing = false;
        if (m_EffectMgr) m_EffectMgr->CloseAllFreeCount();
        if (m_SoundMgr) m_SoundMgr->PlayBGMusic(0);
        if (m_CGameControlMgr) m_CGameControlMgr->showCustomize(false, 0);
    }
    // Taken out of the member before the call, so `done` may start another PlayAni, which
    // overwrites m_AniCallBack, while it is still running.
    if (auto done = std::move(m_AniCallBack)) done();
}

// Uses m_iFreeNowCount before raising it, so the wild's step and the panel's number belong to the
// spin now starting. With 3 free spins the steps are 0, 1, 2 and the panel shows 2, 1, 0 left.
void VAniMgr::RunFreeSpin() {
    // The fixed wild shows the spin's multiplier; past the last picture it keeps the last.
    if (PlayUnit* middle = cell(CBarMachine::MIDDLE_BAR)) middle->ShowWildRate(m_iFreeNowCount);
    m_iNowPlate += 1;
    auto& list = m_AllWinData->m_WinData.m_listSingleWinData;
    // The win list and the boards share one index, because evaluate lists each board when there
    // are free spins. An index past the list gives a null record, which DoWinAni takes as no win.
    m_NowSingleWinData = m_iNowPlate < int(list.size()) ? &list[size_t(m_iNowPlate)] : nullptr;
    const auto& boards = m_AllWinData->m_ResultData.m_iListAryIconData;
    const Board board = m_iNowPlate < int(boards.size()) ? boards[size_t(m_iNowPlate)] : Board{};
    if (m_CGameControlMgr) m_CGameControlMgr->showCustomize(true, m_iFreeTime - m_iFreeNowCount - 1);
    m_iFreeNowCount += 1;
    const auto landed = step([this] {
        // The stop button may have come back during the free spin (the machine's count of reels at full speed runs
        // on from spin to spin); it goes again once the spin has landed.
        if (m_CGameControlMgr) m_CGameControlMgr->switchStopBtn(false);
        DoWinAni();
    });
    if (m_Bar)
        m_Bar->FreeSpin(board, landed);
    else
        landed();
}

// ---- The view ----

void GameServiceView::describe(engine::Type<GameServiceView>& type) {
    type.base<GameCommon::MvcView<ResultData, AllWinData>>()
        .field("m_SoundMgr", &GameServiceView::m_SoundMgr)
        .field("m_tEffect", &GameServiceView::m_tEffect)
        .field("m_pEffectMgr", &GameServiceView::m_pEffectMgr)
        .field("m_Bar", &GameServiceView::m_Bar)
        .field("m_pBgCreater", &GameServiceView::m_pBgCreater)
        .field("m_pSpriteGroup", &GameServiceView::m_pSpriteGroup);
}

// The order matters: the effect manager must be found before SetTool passes it to the machine, and
// the machine gets its tools before its Init.
void GameServiceView::Initial(slot::CGameControlMgr* panel) {
    m_ControllerMgr = panel;
    m_fEndDelay = 0.2f;
    if (m_pBgCreater) world().clone(*m_pBgCreater, &object(), false).setActive(true);
    if (m_pEffectMgr) {
        engine::Object& made = world().clone(*m_pEffectMgr, m_tEffect ? m_tEffect.get() : &object(), false);
        engine::placeUnder(made, m_tEffect ? m_tEffect.get() : &object());
        made.setActive(true);
        m_effectObject = &made;
        // Whichever dress's manager the template carries.
        m_EffectMgr = made.getComponentInChildren<IEffectMgr>(true);
    }
    if (m_pSpriteGroup) world().clone(*m_pSpriteGroup, &object(), false).setActive(true);
    if (CBarMachine* bars = m_Bar.get()) {
        bars->SetTool(m_SoundMgr.get(), m_EffectMgr);
        bars->m_funFinish.add(barStopCallBack());
        bars->m_CanStop.add(base::Callback<>::member(this, &GameServiceView::OnCanStop));
    }
    m_AniMgr.SetSoundMgr(m_SoundMgr.get());
    if (m_SoundMgr) m_SoundMgr->PlayBGMusic(0);
    if (CBarMachine* bars = m_Bar.get()) bars->Init();
    m_timerFake = &object().addComponent<UTimer_Test::DelayTimer>();
    // Also initialises the effect manager, so it comes after the template has been cloned.
    m_AniMgr.Initial(*this, m_Bar.get(), m_EffectMgr);
    m_AniMgr.SetControlMgr(panel);
    // The callbacks below hold this reference and test it, so one that fires after the view has
    // gone does nothing.
    engine::Ref<GameServiceView> self(this);
    m_AniMgr.m_AddScore = [self](int32_t score) {
        if (self) self->AddScore(score);
    };
    if (panel) {
        panel->onWashScoreEnd.add(base::Callback<>(lifetime(), [self] {
            if (self && self->m_Bar) self->m_Bar->Reset();
        }));
        panel->onPauseGame.add(base::Callback<>(lifetime(), [self] {
            if (self && self->m_Bar) self->m_Bar->StopAll();
        }));
    }
    // Set before the kept login is replayed; otherwise InitBarData would only put it away again.
    m_initialised = true;
    if (auto login = std::move(m_pendingLogin)) InitBarData(*login);
}

void GameServiceView::OnEnterGame() {
    if (m_SoundMgr) m_SoundMgr->PlayBGMusic(0);
}

// Without a machine the board is dropped, not kept. The meter is set even when the login brings no
// cells.
void GameServiceView::InitBarData(const ResultData& board) {
    CBarMachine* bars = m_Bar.get();
    if (!bars) return;
    if (!m_initialised) {
        m_pendingLogin = board;
        return;
    }
    bars->InitFreeBarCount(board.m_byCount);
    if (!board.m_iListAryIconData.empty()) bars->ResetAssign(board.m_iListAryIconData.front());
}

void GameServiceView::Update() {
    // The cells are made by the machine, so there is nothing to tick until it reports them.
    if (!m_Bar || !m_Bar->hasCells()) return;
    for (int i = 0; i < kCells; ++i)
        if (PlayUnit* unit = m_Bar->cell(i)) unit->UpdateTick();
}

void GameServiceView::StartRun() {
    if (CBarMachine* bars = m_Bar.get()) bars->StartRun();
}

// Returns false when there is no machine to stop. Only board 0 goes to the reels here; RunFreeSpin
// lands the others.
bool GameServiceView::stopReelsOn(const ResultData& result) {
    CBarMachine* bars = m_Bar.get();
    if (!bars) return false;
    bars->setNowBullCount(result.m_byCount);
    // The server check always leaves a board to stop on: the spin's, or the login's.
    const Board board = result.m_iListAryIconData.empty() ? Board{} : result.m_iListAryIconData.front();
    bars->SetResult(board, result.m_bPreRepot);
    return true;
}

void GameServiceView::OnCanStop() {
    if (m_ControllerMgr) m_ControllerMgr->switchStopBtn(true);
}

void GameServiceView::reelsStopped() {
    if (m_ControllerMgr) m_ControllerMgr->switchStopBtn(false);
}

void GameServiceView::SetBigWin(engine::Object* go) {
    if (!go) return;
    // Over the machine, under the view's parent (the machine never shows it: its spins end without one).
    engine::placeUnder(*go, object().parent() ? object().parent() : &object());
    m_BigWin = go->getComponent<slot::CGameControlBigWin>();
}

}  // namespace GameService033
