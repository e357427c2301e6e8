/*
 * Drives a spin as a chain of callbacks, not a loop. The reel set's finish signal enters at
 * OnBarStop, check evaluates the board, and OnLineCheckOver either starts the win animation, whose
 * end leads through a timer back to check, or goes on to the final win display and the panel.
 * Initial has to come before the first run, since it stores the panel and lays the cells that
 * OnBarStop takes over.
 */
#include "games/011/GameService11Controler.h"

#include <algorithm>

#include "engine/scene/Clock.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/011/GameService11Main.h"
#include "games/011/SoundMgr.h"
#include "slot/panel/CGameControlMgr.h"
#include "slot/show/CGameControlBigWin.h"
#include "slot/show/IWinEffect.h"

namespace GameService011 {

namespace {

SoundMgr* sounds() {
    return SoundMgr::GetInstance();
}

}  // namespace

void GameService11Controler::describe(engine::Type<GameService11Controler>& type) {
    type.field("m_BarMgr", &GameService11Controler::m_BarMgr)
        .field("m_LineAniData", &GameService11Controler::m_LineAniData)
        .field("m_pBgCreater", &GameService11Controler::m_pBgCreater)
        .field("m_pLineObj", &GameService11Controler::m_pLineObj)
        .field("m_pSpriteGroup", &GameService11Controler::m_pSpriteGroup)
        .field("m_fEndDelay", &GameService11Controler::m_fEndDelay);
}

slot::CGameControlMgr* GameService11Controler::panel() const {
    return m_ControllerMgr.get();
}

// Without a timer the step runs at once, inside the caller. With one, lifetime() ties the pending
// callback to this component, which the captured raw `this` needs.
void GameService11Controler::later(float seconds, void (GameService11Controler::*step)()) {
    if (!m_timerFake) return (this->*step)();
    m_timerFake->DelayTimeToDo(seconds, base::Callback<>(lifetime(), [this, step] { (this->*step)(); }));
}

void GameService11Controler::Awake() {
    if (!m_BarMgr) m_BarMgr = object().getComponent<CBarManager>();
    m_timerFake = &object().addComponent<UTimer_Test::DelayTimer>();
    if (m_BarMgr) m_BarMgr->m_funFinish.add(base::Callback<>::member(this, &GameService11Controler::OnBarStop));
    engine::Object* parent = object().parent() ? object().parent() : &object();
    // A copy is renamed and placed before it is switched on. An unset prototype gives null, and
    // nothing is made for it.
    const auto copy = [&](const engine::Ref<engine::Object>& prototype) -> engine::Object* {
        if (!prototype) return nullptr;
        engine::Object& go = world().clone(*prototype, parent, false);
        // Under the prototype's own name: the skins find the darkening layer by its path (Canvas/Bg/Win_Black).
        go.setName(prototype->name());
        engine::placeUnder(go, parent, engine::KeepPlace{});
        go.setActive(true);
        return &go;
    };
    // Copied after the controller, so that they draw over the board: the background's darkening layer, the picture
    // group and the pay lines.
    copy(m_pBgCreater);
    copy(m_pSpriteGroup);
    // A line layer that is already set wins; otherwise it is taken from the copy just made, not
    // from the prototype.
    if (engine::Object* layer = copy(m_pLineObj); layer && !m_LineAniData)
        m_LineAniData = layer->getComponent<LineAniData>();
    m_AniMgr->setShortCallBack([this] { stalled(); });
}

void GameService11Controler::Update() {
    // Until the first stop the cell array holds only nulls, because OnBarStop fills it.
    if (!m_bCellsTaken) return;
    const float dt = world().clock().deltaTime();
    for (PlayUnit* cell : m_AryPLayUnit)
        if (cell) cell->UpdateTick(dt);
}

// ---- Called by the entry ----

void GameService11Controler::SetWinEffect(engine::Object* go) {
    m_displays.placeWinEffect(*this, go);
}

void GameService11Controler::SetBigWin(engine::Object* go) {
    m_displays.placeBigWin(*this, go);
}

void GameService11Controler::Initial(slot::CGameControlMgr& panel) {
    m_ControllerMgr = &panel;
    if (m_BarMgr) m_BarMgr->SetBarPos();
    if (SoundMgr* s = sounds()) s->PlayBGMusic();
}

// m_iRound and m_iWinMoney are not reset here: OnAddScoreEnd, WashPoint and stalled bring them
// back to zero as a spin runs out.
void GameService11Controler::StartRun() {
    m_bSpinning = true;
    m_bStalled = false;
    m_iEvaluations = 0;
    if (m_LineAniData) m_LineAniData->clear();
    if (m_BarMgr) m_BarMgr->StartRun();
}

void GameService11Controler::SetResult(const Board& board) {
    if (SoundMgr* s = sounds()) {
        s->PlayRollMusic(true);
        s->PlaySound(SoundMgr::RESULT);
    }
    if (m_BarMgr) m_BarMgr->SetResult(board);
}

// Feeding the current result back lets the reels stop in the usual way on the board they had.
// OnBarStop then sees m_bStalled and ends the spin without evaluating that board.
void GameService11Controler::SetStalledResult(const base::ByteArray& packet) {
    m_packet = packet;
    m_bStalled = true;
    m_iAryExtraData.clear();
    if (m_BarMgr) m_BarMgr->SetResult(m_BarMgr->result());
}

void GameService11Controler::ResetAssign(const Board& board) {
    if (m_BarMgr) m_BarMgr->ResetAssign(board);
}

// ---- Stop and evaluate ----

void GameService11Controler::OnBarStop() {
    if (SoundMgr* s = sounds()) s->PlayRollMusic(false);
    if (!m_BarMgr) return;
    m_BarMgr->setPlayUnitActive(true);
    // Done at the first stop only; later changes in the cells' order are picked up in
    // OnAddScoreEnd.
    if (!m_bCellsTaken) {
        m_bCellsTaken = true;
        m_AryPLayUnit = m_BarMgr->AryPlayUnit();
        m_AniMgr->setPlayUnit(m_AryPLayUnit);
        m_AniMgr->setBarUnit(m_BarMgr->AryBarUnit());
        if (m_LineAniData) m_LineAniData->AddLine();
    }
    // Set back once per stop and not per cascade step, so the count runs on through the steps of
    // one spin.
    m_AniMgr->m_iExtraCount = 0;
    if (m_bStalled) return stalled();
    check();
}

// Callers have already tested m_BarMgr, which is used here without a test. With no panel the bet
// counts as 0.
void GameService11Controler::check() {
    ++m_iEvaluations;
    const int64_t bet = panel() ? panel()->_iBetMoney() : 0;
    m_LineCheck.CheckData(m_BarMgr->result(), bet,
                          [this](std::vector<LineData>& wins, bool bonus) { OnLineCheckOver(wins, bonus); });
}

void GameService11Controler::OnLineCheckOver(std::vector<LineData>& wins, bool bonus) {
    // The cascade's normal way out: the first evaluation without wins leads to the end of the
    // spin.
    if (wins.empty()) return RunBigWin();
    if (bonus) {
        // The bonus game comes first; this board's lines are paid and drawn after it.
        if (SoundMgr* s = sounds()) s->PlayWinSound(m_iRound);
        // Scores and lines wait for BonusOver, so the round number has not been raised yet when
        // the sound above is chosen.
        m_AniMgr->PlayWinAni(wins, true, m_iAryExtraData, [this] { OnBonusAniEnd(); });
        return;
    }
    ShowScore();
    ShowLine();
    m_AniMgr->PlayWinAni(wins, false, m_iAryExtraData, [this] { OnAniEnd(); });
}

void GameService11Controler::ShowScore() {
    // The sum covers one step, as OnAddScoreEnd zeroes it before the next check: steps worth 300
    // and 200 hand setTotalWin 300, then 200.
    for (const LineData& win : m_LineCheck.wins()) m_iWinMoney += win.m_iScore;
    if (m_iWinMoney <= 0) return;
    ++m_iRound;
    if (SoundMgr* s = sounds()) s->PlayWinSound(m_iRound);
    // The sum is 64-bit but the panel takes 32 bits, so 3,000,000,000 is passed as 2,147,483,647
    // instead of wrapping to a negative number.
    if (slot::CGameControlMgr* p = panel()) p->setTotalWin(int32_t(std::clamp<int64_t>(m_iWinMoney, 0, INT32_MAX)));
}

void GameService11Controler::ShowLine() {
    if (!m_LineAniData) return;
    // A win with line −1 has no line to draw, though ShowScore has counted its score.
    for (const LineData& win : m_LineCheck.wins())
        if (win.m_iLine != -1) m_LineAniData->showLine(win.m_iLine);
}

void GameService11Controler::OnAniEnd() {
    later(kNextCheck, &GameService11Controler::OnAddScoreEnd);
}

void GameService11Controler::OnAddScoreEnd() {
    m_iWinMoney = 0;
    if (!m_BarMgr) return;
    // The order matters: the reel set first rebuilds its cells and board, then the new cell order
    // goes to the animations, and only then does check read the new board.
    m_BarMgr->ResetPlayUnit();
    m_AryPLayUnit = m_BarMgr->AryPlayUnit();
    m_AniMgr->setPlayUnit(m_AryPLayUnit);
    check();
}

// ---- The bonus ----

void GameService11Controler::OnBonusAniEnd() {
    if (SoundMgr* s = sounds()) s->DestroyBGMusic();
    // The chain pauses here and goes on when BonusOver is called.
    if (slot::CGameControlMgr* p = panel()) p->c2sBonusResult();
}

// No new evaluation takes place: m_LineCheck still holds the wins of the board that brought the
// bonus, and those are scored and drawn now. The bonus win itself never enters m_iWinMoney.
void GameService11Controler::BonusOver(int32_t win) {
    if (SoundMgr* s = sounds()) s->PlayBGMusic();
    if (slot::CGameControlMgr* p = panel(); p && win > 0) p->setTotalWin(win);
    ShowScore();
    ShowLine();
    m_AniMgr->BonusOverCheck([this] { OnAniEnd(); });
}

// ---- The end of the spin ----

void GameService11Controler::RunBigWin() {
    // The total comes from the panel, because m_iWinMoney covers a single step and is already zero
    // by now.
    const int64_t win = panel() ? panel()->iWinMoney() : 0;
    const int64_t bet = panel() ? panel()->_iBetMoney() : 0;
    // The display may outlast this component, so the callback holds a Ref and does nothing once
    // that is empty.
    const auto over = [self = engine::Ref<GameService11Controler>(this)] {
        if (self) self->RunBigWinOver();
    };
    if (m_Main && kBigWin.reached(win, bet) && m_Main->bigWin()) return m_Main->endSpin(win, over);
    if (slot::IComboWinEffect* combo = m_displays.combo())
        return combo->showYouWin(win, base::Callback<>(lifetime(), over));
    over();
}

void GameService11Controler::RunBigWinOver() {
    later(m_fEndDelay, &GameService11Controler::WashPoint);
}

void GameService11Controler::WashPoint() {
    // Cleared before the panel is called, so code run from startWashPoint already sees the spin as
    // over.
    m_bSpinning = false;
    m_iRound = 0;
    if (slot::CGameControlMgr* p = panel()) p->startWashPoint();
}

// Reached from OnBarStop for an unplayable result and from the animations' short callback in the
// middle of a cascade. In the second case result() is still the board before the broken-off step,
// as ResetPlayUnit has not run for it.
void GameService11Controler::stalled() {
    // The spin cannot go on: the reels show the board as it stood, and the entry ends the spin on the server's
    // figures.
    if (m_BarMgr) {
        m_BarMgr->setPlayUnitActive(false);
        m_BarMgr->ResetAssign(m_BarMgr->result());
    }
    m_bSpinning = false;
    m_iRound = 0;
    m_iWinMoney = 0;
    if (m_Main)
        m_Main->endStalledSpin(m_packet);
    else if (slot::CGameControlMgr* p = panel())
        p->startWashPoint();
}

}  // namespace GameService011
