/*
 * Drives a spin as a chain of callbacks, in which each step starts an animation, a timer or a
 * request and the next step runs when that reports back. The loop goes from check() through the
 * win, the explosions, the score, the supply and a short delay back to check(), and leaves it at
 * the first board without runs. m_iRound and the money totals carry over between the rounds and
 * are cleared at the end of the spin, on both the normal and the stalled way out. Initial() must
 * supply the panel before the first spin.
 */
#include "games/018/GameService18Controller.h"

#include <algorithm>

#include "engine/scene/Clock.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/018/GameService18Main.h"
#include "games/018/SoundMgr.h"
#include "slot/panel/CGameControlMgr.h"
#include "slot/show/IWinEffect.h"

namespace GameService018 {

namespace {

SoundMgr* sounds() {
    return SoundMgr::GetInstance();
}

}  // namespace

void GameService18Controller::describe(engine::Type<GameService18Controller>& type) {
    type.field("m_BarMgr", &GameService18Controller::m_BarMgr)
        .field("m_AniMgr", &GameService18Controller::m_AniMgr)
        .field("pSnow", &GameService18Controller::pSnow)
        .field("pSpriteGroup", &GameService18Controller::pSpriteGroup)
        .field("m_vSnowPos", &GameService18Controller::m_vSnowPos)
        .field("m_fEndDelay", &GameService18Controller::m_fEndDelay);
}

slot::CGameControlMgr* GameService18Controller::panel() const {
    return m_ControllerMgr.get();
}

void GameService18Controller::later(float seconds, void (GameService18Controller::*step)()) {
    // Without a timer, which Awake() creates, the step runs at once instead of being lost.
    if (!m_timerFake) return (this->*step)();
    m_timerFake->DelayTimeToDo(seconds, base::Callback<>(lifetime(), [this, step] { (this->*step)(); }));
}

void GameService18Controller::Awake() {
    // References set in the scene are kept and only empty ones are looked up. An AniMgr is added
    // if there is none, but m_BarMgr may stay null, hence the tests before its use.
    if (!m_BarMgr) m_BarMgr = object().getComponent<CBarManager>();
    if (!m_AniMgr) m_AniMgr = object().getComponent<AniMgr>();
    if (!m_AniMgr) m_AniMgr = &object().addComponent<AniMgr>();
    m_timerFake = &object().addComponent<UTimer_Test::DelayTimer>();
    if (m_BarMgr) m_BarMgr->m_funFinish.add(base::Callback<>::member(this, &GameService18Controller::OnBarStop));
    engine::Object* parent = object().parent() ? object().parent() : &object();
    // The snow lies behind the board (the cells' waves play on it), the sprite group beside it.
    if (pSnow) {
        engine::Object& snow = world().clone(*pSnow, parent, false);
        // A template named "Snow" becomes "Snow(Clone)", the name under which the cells' waves
        // expect it.
        snow.setName(pSnow->name() + "(Clone)");
        engine::placeUnder(snow, parent, m_vSnowPos);
        snow.setSiblingIndex(object().siblingIndex());
        snow.setActive(true);
    }
    if (pSpriteGroup) {
        engine::Object& group = world().clone(*pSpriteGroup, parent, false);
        engine::placeUnder(group, parent, engine::KeepPlace{});
        group.setActive(true);
    }
    m_AniMgr->setShortCallBack([this] { stalled(); });
}

void GameService18Controller::Update() {
    // Until the reels have stopped for the first time the AniMgr has no cells to tick.
    if (m_bCellsTaken && m_AniMgr) m_AniMgr->UpdateTick(world().clock().deltaTime());
}

// ---- Called by the entry ----

void GameService18Controller::SetWinEffect(engine::Object* go) {
    m_displays.placeWinEffect(*this, go);
}

void GameService18Controller::SetBigWin(engine::Object* go) {
    m_displays.placeBigWin(*this, go);
}

void GameService18Controller::Initial(slot::CGameControlMgr& panel) {
    m_ControllerMgr = &panel;
    if (m_BarMgr) m_BarMgr->SetBarPos();
    if (SoundMgr* s = sounds()) s->PlayBGMusic(0);
}

void GameService18Controller::StartRun() {
    m_bSpinning = true;
    // The round count and the totals are not reset here, because the end of the previous spin has
    // already cleared them.
    m_bStalled = false;
    m_iChecks = 0;
    if (m_BarMgr) m_BarMgr->StartRun();
}

void GameService18Controller::setPacket(const base::ByteArray& packet, uint32_t serverWin) {
    // Kept for the whole spin, since stalled() may still have to hand it to the entry several
    // rounds later.
    m_byteAryData = packet;
    m_iServerScore = serverWin;
}

void GameService18Controller::SetResult(const Board& board) {
    if (SoundMgr* s = sounds()) s->PlayRollMusic(true);
    if (m_BarMgr) m_BarMgr->SetResult(board);
}

void GameService18Controller::SetStalledResult(const base::ByteArray& packet) {
    m_byteAryData = packet;
    // Set before the reels get their board, so that OnBarStop() finds it however soon they stop.
    m_bStalled = true;
    GameData::Instance().setExtraData({});
    if (m_BarMgr) m_BarMgr->SetResult(m_BarMgr->getResult());
}

void GameService18Controller::ResetAssign(const Board& board) {
    if (m_BarMgr) m_BarMgr->ResetAssign(board);
}

// ---- The rounds ----

void GameService18Controller::OnBarStop() {
    if (!m_BarMgr) return;
    m_BarMgr->setPlayUnitActive(true);
    if (SoundMgr* s = sounds()) {
        s->PlayRollMusic(false);
        s->PlaySound(SoundMgr::STOPPED);
    }
    // The pointers are handed over once, at the first stop, so the reels must keep the same cells
    // and units from then on.
    if (!m_bCellsTaken) {
        m_bCellsTaken = true;
        m_AniMgr->setPlayUnit(m_BarMgr->AryPlayUnit());
        m_AniMgr->setBarUnit(m_BarMgr->AryBarUnit());
    }
    // Every spin reads its supply from the first value; later rounds go on from there, so rounds
    // that use 5 and 7 values leave this at 12.
    m_AniMgr->m_iExtraCount = 0;
    if (m_bStalled) return stalled();
    check();
}

// Uses m_BarMgr without a test: both callers return first when it is null. Without a panel the bet
// is 0.
void GameService18Controller::check() {
    ++m_iChecks;
    const int64_t bet = panel() ? panel()->_iBetMoney() : 0;
    m_LineCheck.CheckData(m_BarMgr->getResult(), bet,
                          [this](std::vector<LineData>& runs, const std::vector<int>& wilds, bool bonus) {
                              OnLineCheckOver(runs, wilds, bonus);
                          });
}

void GameService18Controller::OnLineCheckOver(std::vector<LineData>& runs, const std::vector<int>& wilds, bool bonus) {
    if (!runs.empty()) {
        // Copied, because ShowScore() reads the runs only after the animations are over.
        m_AryLineData = runs;
        if (SoundMgr* s = sounds()) s->PlaySound(SoundMgr::LINE_WIN, SoundMgr::kWinDuck);
        // Set before PlayWinAni(), which calls back at once when it finds no cell to animate.
        m_AniMgr->setAniCallBack(bonus ? std::function<void()>([this] { OnBonusAniEnd(); })
                                       : std::function<void()>([this] { OnExpAniEnd(); }));
        m_AniMgr->PlayWinAni(runs, wilds, bonus);
        return;
    }
    if (!wilds.empty()) return m_AniMgr->PlayWildAni(wilds, [this] { OnComplete(); });
    OnComplete();
}

void GameService18Controller::OnExpAniEnd() {
    // Comparing before and after starts the combo music only on the step from one paid round to
    // two. If the supply falls short inside ShowScore(), stalled() has already set m_iRound to 0,
    // so the music it restored is left alone.
    const int before = m_iRound;
    ShowScore();
    if (before < 2 && m_iRound == 2)
        if (SoundMgr* s = sounds()) s->PlayBGMusic(1);
}

void GameService18Controller::ShowScore() {
    m_iWinMoney = roundWin(m_AryLineData);
    if (m_iWinMoney > 0) {
        m_iTotalMoney += m_iWinMoney;
        ++m_iRound;
        // The panel gets this round's win, not the running total, cut to what 32 bits hold:
        // 3,000,000,000 is passed as 2,147,483,647, while m_iTotalMoney keeps the full amount.
        if (slot::CGameControlMgr* p = panel()) p->setTotalWin(int32_t(std::clamp<int64_t>(m_iWinMoney, 0, INT32_MAX)));
    }
    // A round that pays nothing (a bet below ten) still takes its supply.
    OnAddScoreEnd();
}

void GameService18Controller::OnAddScoreEnd() {
    m_AniMgr->SupplyIcon([this] { DelayToNextRound(); });
}

void GameService18Controller::DelayToNextRound() {
    later(kNextRound, &GameService18Controller::OnAllAniEnd);
}

void GameService18Controller::OnAllAniEnd() {
    m_iWinMoney = 0;
    if (!m_BarMgr) return;
    m_BarMgr->ResetPlayUnit();
    check();
}

void GameService18Controller::OnComplete() {
    // With fewer than two paid rounds the normal music was never exchanged, so it is not started
    // again.
    if (m_iRound > 1)
        if (SoundMgr* s = sounds()) s->PlayBGMusic(0);
    RunBigWin();
}

// ---- The bonus ----

void GameService18Controller::OnBonusAniEnd() {
    if (SoundMgr* s = sounds()) s->DestroyBGMusic();
    // The spin waits from here: no timer or animation is pending, and it goes on only when
    // BonusOver() is called.
    if (slot::CGameControlMgr* p = panel()) p->c2sBonusResult();
}

void GameService18Controller::BonusOver(int32_t win) {
    // m_iRound does not yet include the round that held the bonus. If that is the second paid
    // round, the normal music plays here and OnExpAniEnd() changes it after the explosions.
    if (SoundMgr* s = sounds()) s->PlayBGMusic(m_iRound > 1 ? 1 : 0);
    m_iTotalMoney += win;
    m_iBonusMoney += win;
    if (slot::CGameControlMgr* p = panel(); p && win > 0) p->setTotalWin(win);
    // The callback is still OnBonusAniEnd(); left in place, the end of the explosions would
    // request the bonus a second time.
    m_AniMgr->setAniCallBack([this] { OnExpAniEnd(); });
    m_AniMgr->PlayExpAni();
}

// ---- The end of the spin ----

void GameService18Controller::RunBigWin() {
    // Holds a Ref instead of a bare this, so that a display ending after the controller is gone
    // does nothing.
    const auto over = [self = engine::Ref<GameService18Controller>(this)] {
        if (self) self->RunBigWinOver();
    };
    if (m_Main) return m_Main->endSpin(m_displays.combo(), over);
    over();
}

void GameService18Controller::RunBigWinOver() {
    // Cleared only after the win display has ended.
    m_iBonusMoney = m_iTotalMoney = 0;
    m_iRound = 0;
    later(m_fEndDelay, &GameService18Controller::WashPoint);
}

void GameService18Controller::WashPoint() {
    // Cleared before the panel is called, so that a spin started from within startWashPoint()
    // keeps its own flag.
    m_bSpinning = false;
    if (slot::CGameControlMgr* p = panel()) p->startWashPoint();
}

// Reached from OnBarStop() for a result marked as stalled and from the AniMgr when the supply is
// too short, so it has to work both before the first check and in the middle of a series of
// rounds.
void GameService18Controller::stalled() {
    // The spin cannot go on: the reels show the board as it stood, and the entry ends the spin on the server's
    // figures.
    if (m_BarMgr) {
        m_BarMgr->setPlayUnitActive(false);
        m_BarMgr->ResetAssign(m_BarMgr->getResult());
    }
    if (SoundMgr* s = sounds()) {
        s->PlayRollMusic(false);
        if (m_iRound > 1) s->PlayBGMusic(0);
    }
    // The state is reset before the hand-over, so that the next spin starts from zero even if the
    // entry or the panel begins it at once.
    m_bSpinning = false;
    m_iRound = 0;
    m_iWinMoney = m_iTotalMoney = m_iBonusMoney = 0;
    if (m_Main)
        m_Main->endStalledSpin(m_byteAryData);
    else if (slot::CGameControlMgr* p = panel())
        p->startWashPoint();
}

}  // namespace GameService018
