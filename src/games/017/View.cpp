/*
 * Plays out a spin result on the machine, board by board. The view passes panel and reel events
 * on; VAniMgr holds the sequence, in which State notes what the current board calls for and Next
 * takes the notes one at a time, then moves to the next board or ends. Most steps finish through a
 * callback from an effect, a background animation or a special run, and that callback carries the
 * sequence on. Effects advance in the view's Update, so without it wins and locks would not end.
 * The win data is shared by all steps from PlayAni until End drops it.
 */
#include "games/017/View.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "lobby/coins/CCoinAniMgr.h"
#include "slot/panel/CGameControlMgr.h"

namespace GameService017 {

namespace {

bool inCentre(int cell) {
    return std::find(kCentreLine.begin(), kCentreLine.end(), cell) != kCentreLine.end();
}

}  // namespace

// ---- The background ----

void BgAni::describe(engine::Type<BgAni>& type) {
    type.field("m_Animator", &BgAni::m_Animator)
        .field("m_BackAnimator", &BgAni::m_BackAnimator)
        .field("m_imgFreeCount", &BgAni::m_imgFreeCount)
        .field("m_sprFreeCount", &BgAni::m_sprFreeCount)
        .field("m_imgNormal", &BgAni::m_imgNormal)
        .field("m_imgFree", &BgAni::m_imgFree)
        .method("ChangeCall", &BgAni::ChangeCall)
        .method("AniBack", &BgAni::AniBack)
        .method("FreeEnd", &BgAni::FreeEnd);
}

// The result tells the caller whether an animation is under way; on false it has to do the work of
// the animation itself.
bool BgAni::play(engine::Animator* animator, const char* state) {
    if (!animator || !animator->hasState(state)) return false;
    animator->setEnabled(true);
    animator->Play(state, -1, 0);
    return true;
}

void BgAni::GotoFreeGameAni(EndCallBack end, EndCallBack change, int count) {
    m_EndCallBack = std::move(end);
    m_ChangeCallBack = std::move(change);
    // A count below ten has no picture (the series of none is never started).
    const int n = count / kFreeGamesStep;
    // With a step of 10, a count of 20 gives n = 2 and takes the picture at index 1; a count
    // beyond the list keeps the old picture.
    if (m_imgFreeCount && n >= 1 && n <= static_cast<int>(m_sprFreeCount.size()) && m_sprFreeCount[size_t(n - 1)])
        m_imgFreeCount->setSprite(m_sprFreeCount[size_t(n - 1)].shared());
    if (play(m_Animator.get(), "GotoFreeGameAni")) return;
    // Without the animation both callbacks run at once, in this order: the change puts the held
    // sevens on the reels, and the end starts the first free roll, which relies on them.
    ChangeCall();
    AniBack();
}

void BgAni::ChangeCall() {
    if (m_imgNormal) m_imgNormal->object().setActive(false);
    if (m_imgFree) m_imgFree->object().setActive(true);
    // The callback is moved to a local before the call, so it may store a new one while it runs.
    if (auto change = std::move(m_ChangeCallBack)) change();
}

void BgAni::AniBack() {
    if (auto end = std::move(m_EndCallBack)) end();
}

void BgAni::FreeLight() {
    if (m_bLight) play(m_Animator.get(), "FreeLight");
}

void BgAni::BackToNormalAni(EndCallBack end) {
    m_EndCallBack = std::move(end);
    play(m_BackAnimator.get(), "BackToNormal");
    // With the state present, the picture swap and the end are left to the animation; the lines
    // below stand in for it when there is none.
    if (play(m_Animator.get(), "BackToNormalAni")) return;
    if (m_imgFree) m_imgFree->object().setActive(false);
    if (m_imgNormal) m_imgNormal->object().setActive(true);
    AniBack();
}

void BgAni::FreeEnd() {
    if (m_BackAnimator) m_BackAnimator->setEnabled(false);
}

bool BgAni::freeShown() const {
    return m_imgFree && m_imgFree->object().activeInHierarchy();
}

void BgEffect::describe(engine::Type<BgEffect>& type) {
    type.field("bLightAni", &BgEffect::bLightAni);
}

// ---- The sequence ----

void VAniMgr::Initial(engine::Component& owner, CBarMachine* bar, BgAni* bg, SoundMgr* sound) {
    m_owner = &owner;
    m_Bar = bar;
    m_BgAni = bg;
    m_SoundMgr = sound;
}

void VAniMgr::SetLightEnable(bool light) {
    if (m_BgAni) m_BgAni->Init(light);
}

std::function<void()> VAniMgr::step(void (VAniMgr::*fn)()) {
    // The sequence lives in its view: a step whose view has gone does nothing.
    return GameCommon::whileAlive(m_owner, [this, fn] { (this->*fn)(); });
}

const Board* VAniMgr::currentBoard() const {
    if (!m_AllWinData) return nullptr;
    const auto& boards = m_AllWinData->m_ResultData.m_listAryiIconData;
    return m_iIndex < static_cast<int>(boards.size()) ? &boards[size_t(m_iIndex)] : nullptr;
}

// Both lists must reach the next index, because AddData points into the win list and DoRoll reads
// the board list.
bool VAniMgr::hasNext() const {
    return m_AllWinData && m_iIndex + 1 < static_cast<int>(m_AllWinData->m_ResultData.m_listAryiIconData.size()) &&
           m_iIndex + 1 < static_cast<int>(m_AllWinData->m_listWinData.size());
}

void VAniMgr::PlayAni(std::shared_ptr<AllWinData> wins, AniCallBack done) {
    m_AllWinData = std::move(wins);
    m_AniCallBack = std::move(done);
    m_bFreeMode = false;
    m_WinCall = m_RespinCall = m_FreeFirstCall = m_FreespinCall = false;
    m_iFreeCount = m_AllWinData ? m_AllWinData->m_iFreeGameCount : 0;
    m_iIndex = 0;
    // Points into the shared result, so it stays valid only as long as m_AllWinData is held; End
    // clears the two together.
    m_WinData = m_AllWinData && !m_AllWinData->m_listWinData.empty() ? &m_AllWinData->m_listWinData.front() : nullptr;
    if (!m_WinData) {
        End();
        return;
    }
    State();
}

// Notes what the current board calls for before anything plays. Next then works the notes off, so
// this runs once for a board that Next moves to.
void VAniMgr::State() {
    const WinData& win = *m_WinData;
    m_WinCall = !win.m_list_Dharma.empty() || !win.m_list_iLine.empty() || win.m_bAll;
    m_RespinCall = win.m_bRespin;
    m_FreespinCall = false;
    // On the board with the way in, the flag is still set and the count is left alone. With a
    // count of 3 the way in shows 3, and later passes lower it to 2 and 1, where it stops: three
    // free rolls in all.
    if (!m_AllWinData->m_bFreeSpin && m_iFreeCount >= 2) {
        m_FreespinCall = true;
        --m_iFreeCount;
    }
    m_FreeFirstCall = m_AllWinData->m_bFreeSpin;
    m_AllWinData->m_bFreeSpin = false;  // the way in comes once, on the first board
    Next();
}

void VAniMgr::Next() {
    // Each note is cleared before its step starts, because a step can finish at once and call Next
    // again; a note left set would repeat the step. The order is win, respin, way into the free
    // games, free spin.
    if (std::exchange(m_WinCall, false)) return WinAni();
    if (std::exchange(m_RespinCall, false)) return DoRespin();
    if (std::exchange(m_FreeFirstCall, false)) return DoFreeFirstAni();
    if (std::exchange(m_FreespinCall, false)) return DoFreeSpin();
    if (hasNext()) {
        AddData();
        State();
        return;
    }
    // Reached with no board left: free games first take the counter off the panel and the
    // background back to normal, and that path leads to End as well.
    if (m_bFreeMode) {
        if (m_ControlMgr) m_ControlMgr->showCustomize(false, 0);
        CloseFree();
        return;
    }
    End();
}

void VAniMgr::AddData() {
    if (!hasNext()) return;
    ++m_iIndex;
    m_WinData = &m_AllWinData->m_listWinData[size_t(m_iIndex)];
}

void VAniMgr::WinAni() {
    // A cell can lie on several winning lines and count for the symbol win too; marking cells
    // first gives each a single animation and a single expected end.
    m_bWinUnit.fill(false);
    for (const int line : m_WinData->m_list_iLine)
        if (line >= 0 && line < kLines)
            for (const int cell : GameRule::m_LineRule[size_t(line)]) m_bWinUnit[size_t(cell)] = true;
    for (const int cell : m_WinData->m_list_Dharma)
        if (cell >= 0 && cell < kCells) m_bWinUnit[size_t(cell)] = true;
    if (m_WinData->m_bAll) m_bWinUnit.fill(true);
    m_ends.start();
    if (m_SoundMgr) m_SoundMgr->PlaySound(SoundMgr::WIN);
    if (m_LineMgr) m_LineMgr->ShowLine(m_WinData->m_list_iLine);
    for (int cell = 0; cell < kCells; ++cell) {
        if (!m_bWinUnit[size_t(cell)]) continue;
        PlayUnit* unit = m_Bar ? m_Bar->cell(cell) : nullptr;
        if (!unit) continue;
        // Counted before the effect starts, so that an effect ending at once is already expected.
        m_ends.expect();
        unit->DoWinAni(m_fWinAniTime, step(&VAniMgr::WinAniBack));
    }
    m_ends.started([this] { WinAniBack(); });
}

void VAniMgr::WinAniBack() {
    // Called for each cell that ends; the sequence goes on only when the counter reports that all
    // have.
    if (!m_ends.arrive()) return;
    if (m_LineMgr) m_LineMgr->CloseAllLine();
    CloseNormalLock();
    // With the score callback set, this step does not call Next itself: the sequence waits here
    // until it is called from elsewhere.
    if (m_AddScore)
        m_AddScore(m_WinData->m_iWinScore);
    else
        Next();
}

// Locks stay over cells that the current board marks as held sevens, as in the free games; without
// a board all of them close.
void VAniMgr::CloseNormalLock() {
    const Board* board = currentBoard();
    if (!m_Bar) return;
    for (int cell = 0; cell < kCells; ++cell)
        if (Lock* lock = m_Bar->lock(cell); lock && (!board || (*board)[size_t(cell)] != kLockedSeven))
            lock->CloseLock();
}

void VAniMgr::DoRespin() {
    if (m_Bar) {
        // The previous listener is dropped first, or a respin after free rolls would also run
        // their handler; each kind of roll installs its own.
        m_Bar->ResetFinish();
        m_Bar->m_RunFinish.add(step(&VAniMgr::ReSpinOver));
    }
    RollCheck();
}

void VAniMgr::ReSpinOver() {
    // The reels now show the next board, so the index follows. State is not run for it: notes
    // still open from the board that respun stay, and a free game due there starts after this
    // board's win.
    AddData();
    if (!m_WinData->m_list_Dharma.empty() || !m_WinData->m_list_iLine.empty()) {
        WinAni();
        return;
    }
    CloseNormalLock();
    Next();
}

// Collects the cells to hold from the current board, adds the centre line in free games, and rolls
// once the locks have reported their end. Cells outside 0 to kCells - 1 are ignored.
void VAniMgr::RollCheck() {
    m_bLock.fill(false);
    for (const int cell : m_WinData->m_listAryiLockUnit)
        if (cell >= 0 && cell < kCells) m_bLock[size_t(cell)] = true;
    if (m_bFreeMode)
        for (const int cell : kCentreLine) m_bLock[size_t(cell)] = true;
    m_ends.start();
    for (int cell = 0; cell < kCells; ++cell) {
        if (!m_bLock[size_t(cell)]) continue;
        Lock* lock = m_Bar ? m_Bar->lock(cell) : nullptr;
        if (!lock) continue;
        // The centre cells are held on every free roll, so their sound is left out; a cell newly
        // held elsewhere still sounds.
        if (m_SoundMgr && !(m_bFreeMode && inCentre(cell))) m_SoundMgr->PlaySound(SoundMgr::LOCK);
        m_ends.expect();
        // Never the free lock: it is not cleared, and the next lock would never report its end.
        lock->DoLock(m_fLockTime, step(&VAniMgr::LockCount), true, false);
    }
    m_ends.started([this] { LockCount(); });
}

void VAniMgr::LockCount() {
    if (m_ends.arrive()) DoRoll();
}

void VAniMgr::DoRoll() {
    if (m_SoundMgr) m_SoundMgr->PlayRollMusic(true, 0);
    if (!m_Bar) return;
    if (!hasNext()) {
        // No board to roll to: every reel stays, and the run is over at once.
        std::array<bool, kCells> all{};
        all.fill(true);
        m_Bar->SetSpecialRun(all, *currentBoard());
        return;
    }
    // The index still names the current board here and moves on only after the run, so the locks
    // come from board i and the targets from board i + 1.
    m_Bar->SetSpecialRun(m_bLock, m_AllWinData->m_ResultData.m_listAryiIconData[size_t(m_iIndex + 1)]);
}

void VAniMgr::DoFreeFirstAni() {
    if (m_SoundMgr) m_SoundMgr->PlayBGMusic(1);
    Lobby::CCoinAniMgr::Instance().setCoinFadeOut();
    if (!m_BgAni) {
        ChangeFree();
        FreeSpinAni();
        return;
    }
    m_BgAni->GotoFreeGameAni(step(&VAniMgr::FreeSpinAni), step(&VAniMgr::ChangeFree), m_iFreeCount);
}

// Puts held sevens on the centre line of a copy of the board; the result itself is not changed.
void VAniMgr::ChangeFree() {
    const Board* current = currentBoard();
    if (!current || !m_Bar) return;
    Board held = *current;
    for (const int cell : kCentreLine) {
        held[size_t(cell)] = kLockedSeven;
        // A lock of no length and without a callback: it only shows the lock with its stamp, and
        // the sequence does not wait for it.
        if (Lock* lock = m_Bar->lock(cell)) lock->DoLock(0, {}, false, false);
    }
    for (int cell = 0; cell < kCells; ++cell)
        if (PlayUnit* unit = m_Bar->cell(cell)) unit->setIcon(held[size_t(cell)]);
    // The reels need the sevens as well as the still cells: the coming roll hides the cells and
    // leaves the centre reels standing, so these must already show a 7.
    m_Bar->ResetAssign(held);
}

void VAniMgr::FreeSpinAni() {
    if (m_ControlMgr) m_ControlMgr->showCustomize(true, m_iFreeCount);
    if (m_Bar) {
        m_Bar->ResetFinish();
        m_Bar->m_RunFinish.add(step(&VAniMgr::FreeRollOver));
    }
    // Set before RollCheck, which adds the centre line to the locks only in free mode.
    m_bFreeMode = true;
    if (m_BgAni) m_BgAni->FreeLight();
    RollCheck();
}

// A later free roll: free mode and the held centre are already in place, so only the listener and
// the counter are renewed before the locks.
void VAniMgr::DoFreeSpin() {
    if (m_Bar) {
        m_Bar->ResetFinish();
        m_Bar->m_RunFinish.add(step(&VAniMgr::FreeRollOver));
    }
    if (m_ControlMgr) m_ControlMgr->showCustomize(true, m_iFreeCount);
    RollCheck();
}

void VAniMgr::CloseFree() {
    if (m_SoundMgr) m_SoundMgr->PlayBGMusic(0);
    Lobby::CCoinAniMgr::Instance().setCoinFadeIn();
    if (!m_BgAni) {
        End();
        return;
    }
    m_BgAni->BackToNormalAni(step(&VAniMgr::End));
}

void VAniMgr::End() {
    if (m_Bar)
        for (int cell = 0; cell < kCells; ++cell)
            if (Lock* lock = m_Bar->lock(cell)) lock->CloseLock();
    // The data is let go before the callback runs, since the callback may start the next sequence
    // through PlayAni; clearing afterwards would wipe the new data.
    m_AllWinData = nullptr;
    m_WinData = nullptr;
    if (auto done = std::move(m_AniCallBack)) done();
}

// ---- The view ----

void GameSerivice17View::describe(engine::Type<GameSerivice17View>& type) {
    type.base<GameCommon::MvcView<ResultData, AllWinData>>()
        .field("m_Bar", &GameSerivice17View::m_Bar)
        .field("m_BgAni", &GameSerivice17View::m_BgAni)
        .field("m_LineMgr", &GameSerivice17View::m_LineMgr)
        .field("m_SoundMgr", &GameSerivice17View::m_SoundMgr)
        .field("m_pEffect", &GameSerivice17View::m_pEffect);
}

void GameSerivice17View::Initial(slot::CGameControlMgr* panel) {
    m_ControllerMgr = panel;
    if (CBarMachine* bars = m_Bar.get()) {
        // Connects the end of a normal run to the view; special runs raise their own event, which
        // the sequence listens to.
        bars->m_Finish.add(barStopCallBack());
        bars->CreatePlayUnit();
        bars->SetSoundMgr(m_SoundMgr.get());
    }
    m_AniMgr.Initial(*this, m_Bar.get(), m_BgAni.get(), m_SoundMgr.get());
    m_AniMgr.SetLineMgr(m_LineMgr.get());
    m_AniMgr.SetControlMgr(panel);
    // The callbacks test this reference, so a call that comes after the view has gone does
    // nothing.
    engine::Ref<GameSerivice17View> self(this);
    m_AniMgr.m_AddScore = [self](int32_t score) {
        if (self) self->AddScore(score);
    };
    m_AniMgr.m_BonusCallBack = [self] {
        if (self) self->CallBonus();
    };
    if (m_pEffect) {
        engine::Object& effect = world().clone(*m_pEffect, object().parent(), false);
        effect.setActive(true);
        // Looked up after the clone is made and switched on, so that the effect just added can be
        // found.
        m_BgEffect = world().findObjectOfType<BgEffect>();
    }
    // Needs the sequence's Initial above, since the light setting is passed to the background
    // stored there.
    if (m_BgEffect) m_AniMgr.SetLightEnable(m_BgEffect->bLightAni);
    if (m_LineMgr) m_LineMgr->CloseAllLine();
}

void GameSerivice17View::OnEnterGame() {
    if (m_SoundMgr) m_SoundMgr->PlayBGMusic(0);
}

void GameSerivice17View::InitBarData(const ResultData& board) {
    if (m_Bar && !board.m_listAryiIconData.empty()) m_Bar->ResetAssign(board.m_listAryiIconData.front());
}

// Drives the time of the cell wins and locks. Their end callbacks run from inside these loops, so
// a step of the sequence can start new effects or a roll in the middle of a frame.
void GameSerivice17View::Update() {
    if (!m_Bar) return;
    const float dt = world().clock().deltaTime();
    for (int i = 0; i < m_Bar->cellCount(); ++i)
        if (PlayUnit* unit = m_Bar->cell(i)) unit->UpdateTick(dt);
    for (int i = 0; i < kCells; ++i)
        if (Lock* lock = m_Bar->lock(i)) lock->UpdateTick(dt);
}

void GameSerivice17View::StartRun() {
    if (m_LineMgr) m_LineMgr->CloseAllLine();
    if (CBarMachine* bars = m_Bar.get()) bars->StartRun();
    if (m_SoundMgr) m_SoundMgr->PlayRollMusic(true, 0);
}

// The normal run lands on the first board alone; later boards are reached by the sequence's
// special runs.
bool GameSerivice17View::stopReelsOn(const ResultData& result) {
    return stopOnFirstBoard(m_Bar.get(), result.m_listAryiIconData);
}

void GameSerivice17View::reelsStopped() {
    if (m_Bar) m_Bar->Onstop();
}

void GameSerivice17View::rollMusicOff() {
    if (m_SoundMgr) m_SoundMgr->PlayRollMusic(false, 0);
}

void GameSerivice17View::bonusMusic() {
    if (m_SoundMgr) m_SoundMgr->PlayBGMusic(0);
}

bool GameSerivice17View::countsUp(int32_t score) const {
    // A board whose lines pay nothing at this bet (or only mark the 8s) counts nothing up.
    return score > 0;
}

void GameSerivice17View::CallBonus() {
    if (m_SoundMgr) m_SoundMgr->DestroyBGMusic();
    callBonus();
}

void GameSerivice17View::SetBigWin(engine::Object* go) {
    m_goBigWin = go;
    // Over the whole machine: under the view's grandparent, which the scene provides (else where the entry put it).
    engine::Object* parent = object().parent();
    engine::Object* grandparent = parent ? parent->parent() : nullptr;
    // With no grandparent the object keeps its place, but it is still remembered as the big win.
    if (go && grandparent) engine::placeUnder(*go, grandparent);
}

}  // namespace GameService017
