/*
 * Runs the machine's reels and the cells laid over them, through paid spins, respins and free
 * spins. A spin starts with StartRun and SetResult; the stop signal is raised once the reels are
 * at full speed and the result is set, and the reels' end callbacks are counted until the last one
 * finishes the spin. Respin and FreeSpin borrow those end callbacks for their own handlers and
 * give them back before raising their end events. PlayUnit forwards cell animations to its
 * animation component, and without one calls the callback at once.
 */
#include "games/033/Machine.h"

#include <algorithm>

#include "engine/scene/Placement.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "slot/Hooks.h"
#include "slot/reels/ReelRandom.h"

namespace GameService033 {

// ---- The cell ----

void PlayUnit::describe(engine::Type<PlayUnit>& type) {
    type.field("m_iIndex", &PlayUnit::m_iIndex).field("m_GameNo", &PlayUnit::m_GameNo);
}

void PlayUnit::Init(int index) {
    // Only the GAME_88 setting looks the component up; otherwise m_AniUnit stays as it was. Init
    // must run before the forwarding calls below can reach that component.
    if (m_GameNo == GAME_88) m_AniUnit = getComponent<AniUnit_88>();
    m_iIndex = index;
    if (m_AniUnit) m_AniUnit->Init(index);
}

namespace {
// Stands in for an animation that cannot play, so a sequence waiting for its end still goes on.
// The test is needed because calling an empty std::function throws.
void done(const EndCallBack& callback) {
    if (callback) callback();
}
}  // namespace

void PlayUnit::setIcon(int picture) {
    if (m_AniUnit) m_AniUnit->setIcon(picture);
}
void PlayUnit::PlayWildChange(EndCallBack callback) {
    m_AniUnit ? m_AniUnit->PlayWildChange(std::move(callback)) : done(callback);
}
void PlayUnit::ChangeWild() {
    if (m_AniUnit) m_AniUnit->ChangeWild();
}
void PlayUnit::ChangeWildOver() {
    if (m_AniUnit) m_AniUnit->ChangeWildOver();
}
void PlayUnit::DoGetBullAni(EndCallBack callback) {
    m_AniUnit ? m_AniUnit->DoGetBullAni(std::move(callback)) : done(callback);
}
void PlayUnit::DoWinAni(EndCallBack callback) {
    m_AniUnit ? m_AniUnit->DoWinAni(std::move(callback)) : done(callback);
}
void PlayUnit::DoFreeAni(float seconds, EndCallBack callback) {
    m_AniUnit ? m_AniUnit->DoFreeAni(seconds, std::move(callback)) : done(callback);
}
void PlayUnit::ShowWildRate(int step) {
    if (m_AniUnit) m_AniUnit->ShowWildRate(step);
}
void PlayUnit::PlayStartRespinAni(EndCallBack callback) {
    m_AniUnit ? m_AniUnit->PlayStartRespinAni(std::move(callback)) : done(callback);
}
void PlayUnit::WinAniOver() {
    if (m_AniUnit) m_AniUnit->WinAniOver();
}
void PlayUnit::UpdateTick() {
    if (m_AniUnit) m_AniUnit->UpdateTick();
}

// ---- The reels ----

void SlotBar::describe(engine::Type<SlotBar>& type) {
    type.field("m_BarUnit", &SlotBar::m_BarUnit);
}

void SlotBar::BarStartRun() {
    for (auto& reel : m_BarUnit)
        if (reel) reel->run();
}

void SlotBar::AllStop() {
    for (auto& reel : m_BarUnit)
        if (reel) reel->stop();
}

void CBarMachine::describe(engine::Type<CBarMachine>& type) {
    type.base<SlotBar>()
        .field("m_tPlayUnit", &CBarMachine::m_tPlayUnit)
        .field("m_pPlayUnit", &CBarMachine::m_pPlayUnit)
        .field("m_SoundMgr", &CBarMachine::m_SoundMgr);
}

// An index out of range or an empty slot gives null, so callers test the result instead of the
// index.
slot::SlotBarUnit* CBarMachine::reel(int index) const {
    return index >= 0 && index < int(m_BarUnit.size()) ? m_BarUnit[size_t(index)].get() : nullptr;
}

PlayUnit* CBarMachine::cell(int index) const {
    return index >= 0 && index < int(m_AryPlayUnit.size()) ? m_AryPlayUnit[size_t(index)].get() : nullptr;
}

void CBarMachine::playSound(int index, float musicVolume) {
    if (m_SoundMgr) m_SoundMgr->PlaySound(index, musicVolume);
}

void CBarMachine::SetTool(SoundMgr* sound, IEffectMgr* effects) {
    m_SoundMgr = sound;
    m_EffectMgr = effects;
}

// SetTool has to come first, or the standby effect is not switched on here.
void CBarMachine::Init() {
    Initial();
    CreatePlayUnit();
    if (m_EffectMgr) m_EffectMgr->PlayStandBy(true);
}

void CBarMachine::Initial() {
    for (int i = 0; i < int(m_BarUnit.size()); ++i) {
        slot::SlotBarUnit* r = reel(i);
        if (!r) continue;
        r->setIconKindCount(0, 6);
        r->SpriteSpace(118);
        r->setUnitIndex(i);
        r->setAniEndCallBack(base::Callback<int>::member(this, &CBarMachine::BarCallBack));
        r->setCanStopCallBack(base::Callback<int>::member(this, &CBarMachine::CanStopCallBack));
        r->setTouchGroundCallBack(base::Callback<int>::member(this, &CBarMachine::BarTouchGround));
        r->IsTurbo(true);
    }
}

void CBarMachine::CreatePlayUnit() {
    // Every cell gets an empty entry first, so an absent anchor leaves a gap and the later cells
    // keep their numbers.
    m_AryPlayUnit.assign(kCells, {});
    if (m_pPlayUnit) {
        for (int i = 0; i < kCells && i < int(m_tPlayUnit.size()); ++i) {
            engine::Object* anchor = m_tPlayUnit[size_t(i)].get();
            if (!anchor) continue;
            engine::Object& made = world().clone(*m_pPlayUnit, anchor, false);
            engine::placeUnder(made, anchor);
            made.setActive(true);
            m_AryPlayUnit[size_t(i)] = made.getComponent<PlayUnit>();
            if (PlayUnit* unit = m_AryPlayUnit[size_t(i)].get()) unit->Init(i);
        }
    }
    m_cellsMade = true;
    setPlayUnitActive(false);
}

// A cell and its reel's own pictures take turns: showing one hides the other, so the two are not
// drawn over each other.
void CBarMachine::showCell(int index, bool on) {
    if (PlayUnit* unit = cell(index)) unit->object().setActive(on);
    if (slot::SlotBarUnit* r = reel(index)) r->setUnitEnable(!on);
}

void CBarMachine::setPlayUnitActive(bool on) {
    for (int i = 0; i < kCells; ++i) showCell(i, on);
}

void CBarMachine::InitFreeBarCount(int count) {
    setNowBullCount(count);
    // With true the whole run of cells is lit: a count of 4 lights cells 1 to 4. PlayGetBull
    // passes false to light just the newest one.
    if (m_EffectMgr) m_EffectMgr->PlayFreeCountAni(m_iBullCount, true);
}

// Notes whether the meter has grown, which decides if BarCallBack plays the bull collection. Going
// from 3 to 4 sets m_bBull; 4 to 4 does not. A full meter is first taken as 0, so that a following
// count of 1 still counts as growth.
void CBarMachine::setNowBullCount(int count) {
    checkBullCount();
    m_bBull = m_iBullCount < count;
    m_iBullCount = count;
}

void CBarMachine::checkBullCount() {
    if (m_iBullCount > MAX_FreeSpin - 1) m_iBullCount = 0;
}

// Shows a resting board. A byte from 1 to kHighestCode is one symbol, whose picture index is one
// less. Any other byte holds two picture indexes, one per half and used without subtracting: 0x25
// gives 2 and 5. The cell's own picture is left unchanged then.
void CBarMachine::ResetAssign(const Board& cells) {
    for (int i = 0; i < kCells; ++i) {
        slot::SlotBarUnit* r = reel(i);
        if (!r) continue;
        const int v = cells[size_t(i)] & 0xFF;
        if (v >= 1 && v <= kHighestCode) {
            r->setInitIconsSpriteIndex(v - 1);
            if (PlayUnit* unit = cell(i)) unit->setIcon(v - 1);
        } else {
            r->setInitIconsSpriteIndex(std::vector<int>{v >> 4, v & 0x0F});
        }
    }
}

void CBarMachine::StartRun() {
    setPlayUnitActive(false);
    // Cleared before the reels run, so that nothing left from the last spin can raise the stop
    // signal for this one.
    m_bFullSpeed = false;
    m_bResultSet = false;
    m_bStopArmed = false;
    BarStartRun();
    if (m_EffectMgr) {
        m_EffectMgr->PlayGonGon();
        m_EffectMgr->PlayStandBy(false);
    }
    if (m_SoundMgr) m_SoundMgr->PlayRollMusic(true, 0);
    iCount = 0;
}

void CBarMachine::SetResult(const Board& cells, bool preReport) {
    for (int i = 0; i < kCells; ++i) {
        slot::SlotBarUnit* r = reel(i);
        const int v = cells[size_t(i)];
        if (v < 1 || v > kHighestCode) {
            // A cell without a symbol stops between two different pictures. Raising the second
            // draw when it reaches the first keeps them apart: with 3 above, a draw of 3 becomes 4
            // and a draw of 2 stays 2.
            const int above = slot::reelRandomRange(0, 6);
            int below = slot::reelRandomRange(0, 5);
            if (below >= above) ++below;
            if (r) r->setEndIconsSpriteIndex({above, below});
            continue;
        }
        if (r) r->setEndIconsSpriteIndex({v - 1});
        if (PlayUnit* unit = cell(i)) unit->setIcon(v - 1);
    }
    m_bPreReport = preReport;
    if (preReport)
        if (slot::SlotBarUnit* right = reel(RIGHT_BAR)) right->AutoStopTick(right->AutoStopTick() + kPreReportTicks);
    m_bResultSet = true;
    armStop();
}

// Called from both sides, by SetResult and by the last reel to reach full speed, as either may
// come first. The call that finds both conditions met raises m_CanStop, and m_bStopArmed keeps it
// from being raised again in the same spin.
void CBarMachine::armStop() {
    if (!m_bFullSpeed || !m_bResultSet || m_bStopArmed) return;
    m_bFullSpeed = false;
    m_bStopArmed = true;
    m_CanStop.raise();
}

// Shares iCount with BarCallBack, so the count must return to 0 here before the reels begin to
// report their ends.
void CBarMachine::CanStopCallBack(int reelIndex) {
    iCount += 1;
    if (m_bFreeSpin && m_EffectMgr) m_EffectMgr->PlayFreeFrame(reelIndex, true);
    if (iCount == kCells) {
        iCount = 0;
        m_bFullSpeed = true;
        armStop();
    }
}

void CBarMachine::BarTouchGround(int reelIndex) {
    playSound(SoundMgr::LAND, 1);
    if (m_EffectMgr) {
        m_EffectMgr->PlayStop(reelIndex);
        m_EffectMgr->PlayWildFrame(reelIndex, false);
        m_EffectMgr->PlayFreeFrame(reelIndex, false);
    }
    if (reelIndex == RIGHT_BAR && m_SoundMgr) m_SoundMgr->PlayRollMusic(false, 0);
}

// Counts finished reels. The second one starts the pre-report speed-up on the right reel, unless
// the player's stop is in force; the last one resets the spin's state. m_funFinish is then raised
// directly, or by PlayGetBull after its animation when the meter has grown.
void CBarMachine::BarCallBack(int) {
    const int before = iCount;
    iCount += 1;
    if (before == 1 && m_bPreReport && !m_bAllStop) PreReportOn();
    if (iCount < kCells) return;
    iCount = 0;
    if (m_bPreReport) PreReportOff();
    m_bStopArmed = false;
    if (m_EffectMgr)
        for (int i = 0; i < kCells; ++i) {
            m_EffectMgr->PlayWildFrame(i, false);
            m_EffectMgr->PlayFreeFrame(i, false);
        }
    m_bAllStop = false;
    if (m_bBull)
        PlayGetBull();
    else
        m_funFinish.raise();
}

void CBarMachine::PreReportOn() {
    playSound(SoundMgr::SPEED_UP, 1);
    if (slot::SlotBarUnit* right = reel(RIGHT_BAR)) right->MaxSpeed(right->MaxSpeed() + kPreReportSpeedUp);
    if (m_EffectMgr) m_EffectMgr->PlayWildFrame(RIGHT_BAR, true);
}

// Sets fixed values instead of taking the additions back, because after StopAll the speed was
// never raised although SetResult had lengthened the tick.
void CBarMachine::PreReportOff() {
    if (slot::SlotBarUnit* right = reel(RIGHT_BAR)) {
        right->AutoStopTick(kRightAutoStopTick);
        right->MaxSpeed(kTopSpeed);
    }
}

void CBarMachine::PlayGetBull() {
    showCell(MIDDLE_BAR, true);
    playSound(SoundMgr::BULL, 0.7f);
    // The animation's end may come after the machine is gone, so the callback holds a Ref and
    // tests it before use.
    engine::Ref<CBarMachine> self(this);
    const auto over = [self] {
        if (!self) return;
        self->showCell(MIDDLE_BAR, false);
        self->playSound(SoundMgr::METER, 1);
        if (self->m_EffectMgr) self->m_EffectMgr->PlayFreeCountAni(self->m_iBullCount, false);
        self->m_funFinish.raise();
    };
    if (PlayUnit* unit = cell(MIDDLE_BAR))
        unit->DoGetBullAni(over);
    else
        over();
}

void CBarMachine::StopAll() {
    // Stopping before the result is known would land the reels on the last spin's symbols.
    if (!m_bResultSet) return;
    // Set before the reels are stopped, since BarCallBack reads it to skip the speed-up. It is
    // cleared when the last reel has ended.
    m_bAllStop = true;
    AllStop();
}

void CBarMachine::Reset() {
    if (m_EffectMgr) m_EffectMgr->PlayStandBy(true);
}

// Plays the right cell's start animation, then spins the middle reel alone to the wild picture for
// the rate. RespinEnd finishes it. Where the cell or the reel is absent, the next step runs
// directly, so the callback still comes.
void CBarMachine::Respin(int rate, EndCallBack callback) {
    setPlayUnitActive(false);
    // An earlier respin's callback would otherwise be raised again with the new one.
    m_RespinOver.clear();
    if (callback) m_RespinOver.add(std::move(callback));
    showCell(RIGHT_BAR, true);
    playSound(SoundMgr::RESPIN, 1);
    showCell(MIDDLE_BAR, true);
    engine::Ref<CBarMachine> self(this);
    const auto spin = [self, rate] {
        if (!self) return;
        slot::SlotBarUnit* middle = self->reel(MIDDLE_BAR);
        self->showCell(MIDDLE_BAR, false);
        const int picture = wildPictureOf(rate);
        if (PlayUnit* unit = self->cell(MIDDLE_BAR)) unit->setIcon(picture);
        if (!middle) {
            self->RespinEnd(MIDDLE_BAR);
            return;
        }
        // The numbers match the three wild pictures, 7 to 9, so the reel turns through wilds only.
        middle->setIconKindCount(7, 3);
        middle->setAniEndCallBack(base::Callback<int>::member(self.get(), &CBarMachine::RespinEnd));
        middle->run();
        middle->setEndIconsSpriteIndex({picture});
        if (self->m_EffectMgr) self->m_EffectMgr->PlayWildFrame(MIDDLE_BAR, true);
    };
    if (PlayUnit* unit = cell(RIGHT_BAR))
        unit->PlayStartRespinAni(spin);
    else
        spin();
}

void CBarMachine::RespinEnd(int) {
    if (slot::SlotBarUnit* middle = reel(MIDDLE_BAR)) {
        middle->setIconKindCount(0, 7);
        // Given back before the event is raised: if a listener starts a spin at once, the middle
        // reel must already report to BarCallBack, or that spin's count would miss it.
        middle->setAniEndCallBack(base::Callback<int>::member(this, &CBarMachine::BarCallBack));
    }
    m_RespinOver.raise();
}

// Turns the outer reels while the middle cell stays shown over its resting reel. StartRun is not
// called, so the result and stop flags are cleared here. Both outer reels report to FreeSpinStop
// until the spin ends.
void CBarMachine::FreeSpin(const Board& cells, EndCallBack callback) {
    m_FreeSpinOver.clear();
    if (callback) m_FreeSpinOver.add(std::move(callback));
    iFCount = 0;
    m_bResultSet = false;
    m_bStopArmed = false;
    setPlayUnitActive(false);
    // The paid spin's count-in collects its coins only after its free spins: an earlier board's coins leave the
    // floor along the meter before the outer reels turn again.
    slot::hooks().showLyingGameCoinOut();
    playSound(SoundMgr::SPEED_UP, 0.7f);
    showCell(MIDDLE_BAR, true);
    if (slot::SlotBarUnit* left = reel(LEFT_BAR)) {
        left->setAniEndCallBack(base::Callback<int>::member(this, &CBarMachine::FreeSpinStop));
        left->run();
        left->MaxSpeed(left->MaxSpeed() + kFreeSpinSpeedUp);
    }
    if (slot::SlotBarUnit* right = reel(RIGHT_BAR)) {
        right->setAniEndCallBack(base::Callback<int>::member(this, &CBarMachine::FreeSpinStop));
        const slot::SlotBarUnit* middle = reel(MIDDLE_BAR);
        // The right reel's tick lies 20 past the middle's: a middle tick of 100 gives 120.
        right->AutoStopTick((middle ? middle->AutoStopTick() : kRightAutoStopTick) + 20);
        right->MaxSpeed(right->MaxSpeed() + kFreeSpinSpeedUp);
        right->run();
    }
    m_bFreeSpin = true;
    // False also clears a pre-report flag left by the paid spin, so the tick just set is not
    // lengthened.
    SetResult(cells, false);
}

// Waits for the two outer reels, then restores them before raising the end. FreeSpin adds its
// speed-up to the current speed, so without the reset here each further free spin would run faster
// than the one before.
void CBarMachine::FreeSpinStop(int) {
    if (++iFCount < 2) return;
    iFCount = 0;
    // The middle reel did not turn, so it is given the bull's picture directly.
    if (slot::SlotBarUnit* middle = reel(MIDDLE_BAR)) middle->setInitIconsSpriteIndex(kBull - 1);
    const auto back = base::Callback<int>::member(this, &CBarMachine::BarCallBack);
    if (slot::SlotBarUnit* left = reel(LEFT_BAR)) {
        left->MaxSpeed(kTopSpeed);
        left->setAniEndCallBack(back);
    }
    if (slot::SlotBarUnit* right = reel(RIGHT_BAR)) {
        right->MaxSpeed(kTopSpeed);
        right->AutoStopTick(kRightAutoStopTick);
        right->setAniEndCallBack(back);
    }
    m_bFreeSpin = false;
    m_bStopArmed = false;
    m_FreeSpinOver.raise();
}

}  // namespace GameService033
