/*
 * Carries a spin from the start of the reels to the panel's closing step. OnBarStop is the turning
 * point: it sends a stalled spin straight to its exit and any other board to the evaluator, whose
 * paired lists of wins and pays drive a show run as a task. The cursor m_iDataCount lives outside
 * that task, because the popup's end starts a fresh task that has to carry on with the next win. A
 * bonus path suspends the ending until OnBonusOver arrives; both ways then meet in OnComplete.
 */
#include "games/014/PlayMachine.h"

#include <algorithm>

#include "engine/scene/Placement.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/014/GameService14Main.h"
#include "games/014/SoundMgr.h"
#include "slot/panel/CGameControlMgr.h"
#include "slot/show/IWinEffect.h"

namespace GameService014 {

namespace {

SoundMgr* sounds() {
    return SoundMgr::GetInstance();
}

}  // namespace

void PlayMachine::describe(engine::Type<PlayMachine>& type) {
    type.field("m_BarMgr", &PlayMachine::m_BarMgr)
        .field("m_pBgCreater", &PlayMachine::m_pBgCreater)
        .field("m_fEndDelay", &PlayMachine::m_fEndDelay);
}

slot::CGameControlMgr* PlayMachine::panel() const {
    return m_ControllerMgr.get();
}

void PlayMachine::Awake() {
    if (!m_BarMgr) m_BarMgr = object().getComponent<CBarManager>();
    m_fShowUnitEffectTime = -1.0f;
    m_fDelayTime = 2.5f;
    if (m_BarMgr) m_BarMgr->m_funFinish.add(base::Callback<>::member(this, &PlayMachine::OnBarStop));
    if (m_pBgCreater) {
        // A machine without a parent takes the cloned background under its own object.
        engine::Object* parent = object().parent() ? object().parent() : &object();
        engine::Object& go = world().clone(*m_pBgCreater, parent, false);
        go.setName(m_pBgCreater->name());
        engine::placeUnder(go, parent, engine::KeepPlace{});
        go.setActive(true);
    }
}

// ---- Called by the entry ----

void PlayMachine::SetWinEffect(engine::Object* go) {
    m_displays.placeWinEffect(*this, go);
    // The popup shows itself for each pay.
    if (go && m_displays.winEffect()) go->setActive(false);
}

void PlayMachine::SetBigWin(engine::Object* go) {
    m_displays.placeBigWin(*this, go);
}

void PlayMachine::Initial(slot::CGameControlMgr& panel) {
    // A second call with the same panel (a fresh game data message) keeps the one pair of listeners it has.
    if (m_ControllerMgr.get() != &panel) {
        m_ControllerMgr = &panel;
        panel.onWashScoreEnd.add(base::Callback<>::member(this, &PlayMachine::Reset));
        panel._eventGameEndcallback().add(base::Callback<>::member(this, &PlayMachine::StopRollMusic));
    }
    if (m_BarMgr) m_BarMgr->SetBarPos();
    if (SoundMgr* s = sounds()) s->PlayBGMusic();
}

void PlayMachine::StartRun() {
    m_bSpinning = true;
    m_bReelsRunning = true;
    m_bStalled = false;
    // A show still waiting would otherwise light up its remaining wins over the moving reels.
    stopTask(m_show);
    HideEffect();
    if (m_BarMgr) m_BarMgr->StartRun();
}

void PlayMachine::SetResult(const Board& board) {
    if (m_BarMgr) m_BarMgr->SetResult(board);
}

void PlayMachine::SetStalledResult(const base::ByteArray& packet) {
    m_byteAryData = packet;
    // Set before the reels get their target, so that OnBarStop finds the flag and skips the
    // evaluation. The target is the board the manager already holds, which lets the reels come to
    // rest without a new one.
    m_bStalled = true;
    if (m_BarMgr) m_BarMgr->SetResult(m_BarMgr->result());
}

// ---- Stop and evaluate ----

void PlayMachine::OnBarStop() {
    m_bReelsRunning = false;
    const bool autoSpin = panel() && panel()->_bAutoSpin();
    if (SoundMgr* s = sounds(); s && !autoSpin) s->PlayRollMusic(false, false);
    if (!m_BarMgr) return;
    m_BarMgr->setPlayUnitActive(true);
    if (m_bStalled) return stalled();
    CheckLine();
}

void PlayMachine::CheckLine() {
    m_iBetMoney = panel() ? panel()->_iBetMoney() : 0;
    m_LineCheck.CheckData(m_iBetMoney, m_BarMgr->targets(),
                          [this](const std::vector<std::vector<int>>& wins, const std::vector<int64_t>& scores) {
                              LineCheckOver(wins, scores);
                          });
}

void PlayMachine::LineCheckOver(const std::vector<std::vector<int>>& wins, const std::vector<int64_t>& scores) {
    // The evaluator keeps its wins and pays paired; a board whose lists differ cannot be shown.
    if (wins.size() != scores.size()) return stalled();
    m_listWinResult = wins;
    m_listScore = scores;
    m_bBonus = false;
    m_iBonusData = -1;
    // Only a new board rewinds the cursor. playWinIcon leaves it alone, which is how the show
    // resumes after a popup.
    m_iDataCount = 0;
    m_iTotalMoney = 0;
    m_iBonusMoney = 0;
    playWinIcon();
}

// ---- The show of the wins ----

void PlayMachine::playWinIcon() {
    stopTask(m_show);
    HideEffect();
    m_show = startTask(showTask());
}

engine::Task PlayMachine::showTask() {
    const int count = int(m_listWinResult.size());
    for (;;) {
        // A bonus path pays nothing here: it is kept for the end of the show.
        while (m_iDataCount < count && m_listScore[size_t(m_iDataCount)] <= 0) {
            m_bBonus = true;
            m_iBonusData = m_iDataCount++;
        }
        if (m_iDataCount >= count) break;
        const int k = m_iDataCount;
        if (k > 0) HideEffect();
        ShowResult(m_listWinResult[size_t(k)]);
        co_await engine::seconds(m_fShowUnitEffectTime);
        const bool popup = ShowScore(m_listScore[size_t(k)]);
        // Moved on before the wait, because the popup's end may start a new task during it, and
        // that task reads the cursor to find its win.
        ++m_iDataCount;
        co_await engine::seconds(m_fDelayTime);
        // The popup's end shows the next win (and stops this wait); without a popup the show goes on from here.
        if (popup) co_return;
    }
    HideEffect();
    // Also reached by the task that the last popup starts: it finds the cursor at the end of the
    // list and falls through to here.
    co_await engine::seconds(m_fEndDelay);
    if (!m_bBonus || m_iBonusData < 0) {
        OnComplete();
        co_return;
    }
    m_bShowingBonus = true;
    ShowResult(m_listWinResult[size_t(m_iBonusData)]);
    co_await engine::seconds(m_fDelayTime);
    HideEffect();
    m_bShowingBonus = false;
    if (SoundMgr* s = sounds()) s->DestroyBGMusic();
    // This runs the callback the entry has set, which asks the panel for the bonus result. The
    // task ends here with m_bSpinning still true; OnBonusOver finishes the spin.
    if (m_BarMgr) m_BarMgr->BonusAniOver();
}

bool PlayMachine::ShowScore(int64_t pay) {
    m_iTotalMoney += pay;
    // The panel gets a 32-bit figure, so a pay of 3000000000 is passed as 2147483647, while
    // m_iTotalMoney adds it in full.
    if (slot::CGameControlMgr* p = panel()) p->setTotalWin(int32_t(std::clamp<int64_t>(pay, 0, INT32_MAX)));
    slot::IWinEffect* popup = m_displays.winEffect();
    if (popup) popup->showEarnMoney(pay, base::Callback<>(lifetime(), [this] { playWinIcon(); }), SHOW_SCORE_TIME);
    return popup != nullptr;
}

void PlayMachine::ShowResult(const std::vector<int>& cells) {
    if (SoundMgr* s = sounds()) {
        s->PlayRollMusic(false, true);
        s->PlaySound(SoundMgr::WIN, SoundMgr::kWinDuck);
    }
    if (!m_BarMgr) return;
    const auto& units = m_BarMgr->AryPlayUnit();
    // The cells of the win are marked in a first pass, so that the second can decide for each cell
    // between playing and darkening. For cells {0, 2, 5} those three play and the other 24 go
    // dark; a cell listed twice still plays once, and a number outside the board is skipped.
    for (const int cell : cells)
        if (cell >= 0 && cell < MAX_UNIT && units[size_t(cell)]) units[size_t(cell)]->bPlayEffect(true);
    for (PlayUnit* unit : units) {
        if (!unit) continue;
        if (unit->bPlayEffect())
            unit->PlayEffect();
        else
            unit->ShowDark(true);
    }
}

void PlayMachine::HideEffect() {
    if (!m_BarMgr) return;
    for (PlayUnit* unit : m_BarMgr->AryPlayUnit())
        if (unit) unit->HideEffect();
}

// ---- The bonus ----

void PlayMachine::OnBonusOver(int32_t win) {
    if (SoundMgr* s = sounds()) s->PlayBGMusic();
    m_iTotalMoney += win;
    m_iBonusMoney = win;
    // A bonus that won nothing leaves the panel's figure as it is, but the spin is completed all
    // the same.
    if (slot::CGameControlMgr* p = panel(); p && win > 0) p->setTotalWin(win);
    OnComplete();
}

// ---- The end of the spin ----

void PlayMachine::OnComplete() {
    const bool autoSpin = panel() && panel()->_bAutoSpin();
    if (SoundMgr* s = sounds(); s && !autoSpin) s->PlayRollMusic(false, true);
    RunBigWin();
}

void PlayMachine::RunBigWin() {
    // The closing step may come back much later, so it holds a Ref and does nothing if this
    // component has gone by then.
    const auto over = [self = engine::Ref<PlayMachine>(this)] {
        if (self) self->RunBigWinOver();
    };
    // Without an entry there is no big win to wait for, and the spin closes at once.
    if (m_Main) return m_Main->endSpin(over);
    over();
}

void PlayMachine::RunBigWinOver() {
    m_bSpinning = false;
    m_iTotalMoney = 0;
    m_iBonusMoney = 0;
    if (slot::CGameControlMgr* p = panel()) p->startWashPoint();
}

// Runs when the panel has finished washing the score. The lists of wins and pays stay readable
// until the next board replaces them.
void PlayMachine::Reset() {
    m_bBonus = false;
    m_iDataCount = 0;
    m_iTotalMoney = 0;
    m_iBonusMoney = 0;
}

void PlayMachine::StopRollMusic() {
    if (SoundMgr* s = sounds()) s->PlayRollMusic(false, true);
}

void PlayMachine::stalled() {
    // The spin cannot go on: the reels show the board as it stood, and the entry ends the spin on the server's
    // figures.
    stopTask(m_show);
    HideEffect();
    m_bSpinning = false;
    m_iTotalMoney = 0;
    m_iBonusMoney = 0;
    // The entry closes the spin from the stored packet; without an entry the panel's normal end is
    // started, so that the spin is still closed.
    if (m_Main)
        m_Main->endStalledSpin(m_byteAryData);
    else if (slot::CGameControlMgr* p = panel())
        p->startWashPoint();
}

}  // namespace GameService014
