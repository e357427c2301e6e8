/*
 * Takes a spin from its start to the hand-over to the panel. Update steps one state: IDLE until
 * StartSlot, RUN until the result is in and the reels are at full speed, STOP until they rest,
 * then CALCULATE, SHOW and, after a bonus record, BONUS. SetResult's board in m_result4Check feeds
 * the reels, the picture check and the evaluation, so wins are counted from it and not from the
 * pictures. RUN, SHOW and BONUS share the clock m_times, which is set anew for each. Nothing moves
 * until SetInit has delivered a board and the reels have their cells.
 */
#include "games/005/SlotMachine.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "games/005/CGame05Main.h"
#include "games/005/SpriteCollection.h"
#include "slot/panel/CGameControlMgr.h"
#include "slot/show/CGameControlBigWin.h"
#include "slot/show/IWinEffect.h"

namespace GameService005 {

void SlotMachine::describe(engine::Type<SlotMachine>& type) {
    type.base<slot::MachineSound>()
        .field("m_templateIconFx", &SlotMachine::m_templateIconFx)
        .field("m_tfIconFx", &SlotMachine::m_tfIconFx)
        .field("m_tfWinEffect", &SlotMachine::m_tfWinEffect)
        .field("roller", &SlotMachine::m_roller)
        .field("audioClip", &SlotMachine::m_audioClip)
        .field("betMoney", &SlotMachine::m_betMoney)
        .method("ReplayFlashFrame", &SlotMachine::ReplayFlashFrame);
}

void SlotMachine::Awake() {
    m_state = MachineState::IDLE;
}

slot::CGameControlMgr* SlotMachine::panel() const {
    return m_controllerMgr.get();
}

SlotRoller* SlotMachine::roller(int reel) const {
    return reel >= 0 && reel < static_cast<int>(m_roller.size()) ? m_roller[size_t(reel)].get() : nullptr;
}

std::shared_ptr<engine::AudioClip> SlotMachine::clip(Clip which) const {
    return which < static_cast<int>(m_audioClip.size()) ? m_audioClip[size_t(which)].shared() : nullptr;
}

void SlotMachine::setGameControlMgr(slot::CGameControlMgr& panel) {
    m_controllerMgr = &panel;
    // The event reaches StopSlot in any state; the guards there drop it unless the reels may stop.
    panel.onPauseGame.add(base::Callback<>::member(this, &SlotMachine::StopSlot));
}

void SlotMachine::init() {
    // The win pop-up and the big win hand back through members of this machine, which die with it.
    m_state = MachineState::IDLE;
}

void SlotMachine::SetWinEffect(engine::Object* go) {
    if (!go) return;
    // The scene names a place clear of the reels; without one it stands at the centre of the machine's parent.
    engine::Object* spot = m_tfWinEffect ? m_tfWinEffect.get() : object().parent();
    engine::placeUnder(*go, spot ? spot : &object());
    // A bare interface pointer cannot tell when its object is gone, so the component is also held
    // as a Ref and showRecord tests both.
    if ((m_WinEffect = go->getComponent<slot::IWinEffect>()))
        m_WinEffectComponent = dynamic_cast<engine::Component*>(m_WinEffect);
    go->setActive(false);  // It shows itself for each amount.
}

// ---- The first board ----

void SlotMachine::SetInit(const Board& board) {
    // The board is stored before Init, which draws the cells from it. If the reels have no cells
    // yet, Init gives up and Update tries again each frame because m_isInitData is set.
    for (int i = 0; i < kCells; ++i) m_result4Check[size_t(i)] = shownSymbol(board[size_t(i)]);
    m_isCalculated.fill(false);
    m_isInitData = true;
    if (!m_isInit) {
        Init();
        return;
    }
    redrawCells();
}

void SlotMachine::Init() {
    if (m_isInit || static_cast<int>(m_roller.size()) != kReels) return;
    // These checks come before any change, so a failed attempt leaves nothing half made and can be
    // repeated.
    for (auto& reel : m_roller)
        if (!reel || !reel->isInit()) return;
    for (int reel = 0; reel < kReels; ++reel)
        if (m_roller[size_t(reel)]->slotUnitCount() != kRows[size_t(reel)])
            base::log::write(base::LogType::Error, "SlotMachine: reel " + std::to_string(reel) + " has " +
                                                       std::to_string(m_roller[size_t(reel)]->slotUnitCount()) +
                                                       " rows, the board " + std::to_string(kRows[size_t(reel)]));
    if (m_templateIconFx) {
        engine::Object* parent = m_tfIconFx ? m_tfIconFx.get() : &object();
        engine::Object& fx = world().clone(*m_templateIconFx, parent, false);
        engine::placeUnder(fx, parent);
        fx.setName("IconFX");
        fx.setActive(true);
        m_iconFxObject = &fx;
        m_IconFX = fx.getComponent<IIconFX>();
    }
    if (m_IconFX) {
        std::vector<SlotRoller*> reels;
        for (auto& reel : m_roller) reels.push_back(reel.get());
        m_IconFX->init(kCells, reels);
        // Frames are numbered like the board's cells: reel 2, row 1 is cell 3 + 4 + 1 = 8.
        for (int reel = 0; reel < kReels; ++reel)
            for (int row = 0; row < kRows[size_t(reel)]; ++row)
                if (slot::SlotUnit* unit = m_roller[size_t(reel)]->unitAt(row))
                    m_IconFX->instantiateFlashFrames(cellIndex(reel, row), unit->object());
    }
    redrawCells();
    m_linePool.assign(1, LinesData{});
    m_recordCount = 0;
    playMusic(clip(kMusic));
    m_isInit = true;
}

void SlotMachine::redrawCells() {
    for (int reel = 0; reel < kReels && reel < static_cast<int>(m_roller.size()); ++reel) {
        SlotRoller* r = m_roller[size_t(reel)].get();
        if (!r) continue;
        std::vector<int> symbols;
        for (int row = 0; row < kRows[size_t(reel)]; ++row)
            symbols.push_back(m_result4Check[size_t(cellIndex(reel, row))]);
        r->showSymbols(symbols);
    }
}

// ---- A spin ----

void SlotMachine::StartSlot() {
    if (m_state == MachineState::SHOW && m_isReplay) {
        // A replay only flashes cells: a new spin ends it.
        if (m_IconFX) m_IconFX->CloseFlashFrame();
        m_isReplay = false;
        // Without this step the check below would refuse the spin, as it does while real wins are
        // still being shown.
        m_state = MachineState::IDLE;
    }
    if (m_state != MachineState::IDLE || !m_isInit) return;
    m_state = MachineState::RUN;
    // The evaluation uses this copy, so a bet changed on the panel during the spin does not alter
    // its wins.
    if (slot::CGameControlMgr* p = panel()) m_betMoney = p->_iBetMoney();
    // Clears the result flag too, so SetResult has to come after StartSlot; a result set earlier
    // would not let the reels stop.
    reset();
    for (auto& reel : m_roller)
        if (SlotRoller* r = reel.get()) r->setRun();
    playOnce(clip(kSpinStart));
    playLoop(clip(kReelLoop), kReelLoopMusic);
}

void SlotMachine::reset() {
    m_times = 0;
    m_canShowStopBtn = true;
    m_isGetResult = false;
    m_isRollerShock = false;
    if (m_IconFX) m_IconFX->CloseFlashFrame();
    m_isCalculated.fill(false);
}

void SlotMachine::SetResult(const Board& board) {
    m_isGetResult = true;
    for (int i = 0; i < kCells; ++i) m_result4Check[size_t(i)] = shownSymbol(board[size_t(i)]);
    for (int reel = 0; reel < kReels && reel < static_cast<int>(m_roller.size()); ++reel) {
        SlotRoller* r = m_roller[size_t(reel)].get();
        if (!r) continue;
        std::vector<int> symbols;
        for (int row = 0; row < kRows[size_t(reel)]; ++row)
            symbols.push_back(m_result4Check[size_t(cellIndex(reel, row))]);
        r->setResult(symbols);
    }
    m_isCalculated.fill(false);
}

void SlotMachine::StopSlot() {
    // m_canShowStopBtn is true from the spin start until the stop is offered, so false here means
    // stopping is allowed. A second call finds the state STOP and does nothing.
    if (m_state != MachineState::RUN || !m_isGetResult || m_canShowStopBtn) return;
    m_state = MachineState::STOP;
    for (auto& reel : m_roller)
        if (SlotRoller* r = reel.get()) r->setSlowdown();
    if (slot::CGameControlMgr* p = panel()) p->switchStopBtn(false);
}

void SlotMachine::Update() {
    if (!m_isInit) {
        if (m_isInitData) Init();
        return;
    }
    const float dt = world().clock().deltaTime();
    switch (m_state) {
        case MachineState::IDLE:
            return;
        case MachineState::RUN:
            stepRun(dt);
            return;
        case MachineState::STOP:
            stepStop();
            return;
        case MachineState::CALCULATE:
            calculateScore();
            return;
        case MachineState::SHOW:
            stepShow(dt);
            return;
        case MachineState::BONUS:
            stepBonus(dt);
            return;
    }
}

void SlotMachine::stepRun(float dt) {
    // The clock counts only while all reels are at full speed and the result is in, so a late
    // result delays the stop; at 60 frames a second 0.75 s is about 45 frames.
    m_canStop = std::all_of(m_roller.begin(), m_roller.end(), [](const auto& r) { return r && r->isMaxSpeed(); });
    if (!m_canStop || !m_isGetResult) return;
    m_times += dt;
    if (m_times >= canPressStopBtnTime) {
        // Cleared before the call because StopSlot refuses while it is true, which it still is
        // when a single long frame passes the limit at once.
        m_canShowStopBtn = false;
        StopSlot();
        return;
    }
    if (!m_canShowStopBtn) return;
    m_canShowStopBtn = false;
    slot::CGameControlMgr* p = panel();
    if (p && !p->_bAutoSpin()) p->switchStopBtn(true);
}

void SlotMachine::stepStop() {
    // kReels / 2 is 2, the centre reel. Its landing shock ends the loop with one stop sound for
    // the whole machine, and m_isRollerShock keeps later frames from repeating it.
    SlotRoller* middle = roller(kReels / 2);
    if (!m_isRollerShock && middle && middle->state() == slot::SlotBar::ESlotState::SHOCK) {
        m_isRollerShock = true;
        playOnce(clip(kReelStop));
        stopLoop(clip(kReelLoop));
    }
    if (!std::all_of(m_roller.begin(), m_roller.end(),
                     [](const auto& r) { return r && r->state() == slot::SlotBar::ESlotState::IDLE; }))
        return;
    // If the middle reel was never seen in SHOCK, the loop is ended here, without the stop sound.
    if (!m_isRollerShock) {
        m_isRollerShock = true;
        stopLoop(clip(kReelLoop));
    }
    if (!picturesAgree()) {
        // A cell that landed on another picture is redrawn from the board, so the spin still ends.
        base::log::warn("SlotMachine: a cell landed on another picture than the result's; redrawn");
        redrawCells();
    }
    m_state = MachineState::CALCULATE;
}

// Compares sprites with the collection's pictures for the stored symbols. A missing cell or image
// counts as a mismatch; without a collection there is nothing to compare and the check passes.
bool SlotMachine::picturesAgree() const {
    SpriteCollection* collection = SpriteCollection::instance();
    if (!collection) return true;
    for (int reel = 0; reel < kReels && reel < static_cast<int>(m_roller.size()); ++reel)
        for (int row = 0; row < kRows[size_t(reel)]; ++row) {
            const slot::SlotUnit* unit = m_roller[size_t(reel)] ? m_roller[size_t(reel)]->unitAt(row) : nullptr;
            const engine::Image* image = unit ? unit->image() : nullptr;
            if (!image || image->sprite() != collection->icon(m_result4Check[size_t(cellIndex(reel, row))]))
                return false;
        }
    return true;
}

// ---- Evaluation and presentation ----

void SlotMachine::calculateScore() {
    // The pool can hold more slots than this board has wins, so loops must stop at m_recordCount.
    // With 0 records stepShow goes straight to endShow.
    m_recordCount = GameService005::calculateScore(m_result4Check, m_betMoney, m_linePool);
    for (int i = 0; i < m_recordCount; ++i)
        for (int cell = 0; cell < kCells; ++cell)
            if (m_linePool[size_t(i)].singleLine[size_t(cell)]) m_isCalculated[size_t(cell)] = true;
    m_isReplay = false;
    enterShow();
}

void SlotMachine::enterShow() {
    m_state = MachineState::SHOW;
    m_recordIndex = 0;
    // Starting at 2 s with m_lastShowCDTime at 0, the gap is already over 0.5 s, so the first
    // record shows on the next frame without a wait.
    m_times = kShowStartClock;
    m_lastShowTime = m_lastShowCDTime = 0;
    m_isShow = m_isBONUS = false;
    m_allBeShowCount = static_cast<int>(std::count_if(m_linePool.begin(), m_linePool.begin() + m_recordCount,
                                                      [](const LinesData& r) { return r.beShow; }));
}

void SlotMachine::stepShow(float dt) {
    m_times += dt;
    if (m_times <= m_startTimeDuration) return;
    // A record stays lit for 1.5 s after m_lastShowTime, then the cells stay dark for 0.5 s after
    // m_lastShowCDTime. Three records thus start near 2, 4 and 6 s on this clock.
    if (m_isShow) {
        if (m_times - m_lastShowTime <= showAnimDuration) return;
        if (m_IconFX) m_IconFX->CloseFlashFrame();
        m_isShow = false;
        m_lastShowCDTime = m_times;
        return;
    }
    if (m_times - m_lastShowCDTime <= showAnimCDDuration) return;
    if (m_isBONUS) {
        m_state = MachineState::BONUS;
        // Cleared before the request goes out; done afterwards, it could wipe out an answer
        // already given through BonusEndCallBack, and stepBonus would keep waiting.
        m_isBonusEnd = false;
        stopMusic();
        if (slot::CGameControlMgr* p = panel()) p->c2sBonusResult();
        return;
    }
    for (int i = 0; i < m_recordCount; ++i)
        if (m_linePool[size_t(i)].beShow) {
            m_recordIndex = i;
            showRecord(m_linePool[size_t(i)]);
            return;
        }
    endShow();
}

void SlotMachine::showRecord(LinesData& record) {
    const int64_t amount = record.win();
    if (!m_isReplay && amount > 0) {
        // The pop-up's end adds the amount it showed to the panel's running win.
        const auto coins = static_cast<int32_t>(std::min<int64_t>(amount, INT32_MAX));
        base::Callback<> added(lifetime(), [this, coins] {
            if (slot::CGameControlMgr* p = panel()) p->setTotalWin(coins);
        });
        // The amount reaches the panel either way: at the pop-up's end, or at once when there is
        // none.
        if (m_WinEffect && m_WinEffectComponent)
            m_WinEffect->showEarnMoney(amount, added, showAnimDuration);
        else
            added();
    }
    // beShow marks a record still to be shown and falls here so that stepShow moves on; tmpBeShow
    // remembers it for ReplayFlashFrame.
    record.tmpBeShow = true;
    record.beShow = false;
    if (m_IconFX) m_IconFX->ShowFlashFrame(record.singleLine, m_result4Check);
    playOnce(clip(kLineWin), kLineWinMusic, true);  // replaces the last line-win sound still playing
    if (record.isBonus) {
        // Cleared so that a replay cannot lead into the bonus game a second time.
        record.isBonus = false;
        m_isBONUS = !m_isReplay;
    }
    m_isShow = true;
    m_lastShowTime = m_times;
    --m_allBeShowCount;
}

void SlotMachine::endShow() {
    m_state = MachineState::IDLE;
    if (m_isReplay) {
        m_isReplay = false;
        return;
    }
    slot::CGameControlMgr* p = panel();
    if (p && p->_bAutoSpin()) {
        m_twWaitEndSpin.kill();
        m_twWaitEndSpin =
            engine::tween::delayedCall(*this, kAutoEndWait, [this] { RunBigWin(); }, engine::TweenClock::Game);
        return;
    }
    RunBigWin();
}

void SlotMachine::ReplayFlashFrame() {
    if (m_state != MachineState::IDLE || !m_isInit || m_twWaitEndSpin.isPlaying()) return;
    if (slot::CGameControlStructure::isPlaying()) return;  // Its spin has not ended yet.
    int shown = 0;
    for (int i = 0; i < m_recordCount; ++i) {
        LinesData& record = m_linePool[size_t(i)];
        // Restores the marks that showRecord took away. If no record has one, the state stays
        // IDLE.
        record.beShow = record.tmpBeShow;
        shown += record.tmpBeShow ? 1 : 0;
    }
    if (shown == 0) return;
    m_isReplay = true;
    enterShow();
}

// ---- The bonus game ----

void SlotMachine::BonusEndCallBack(int _BonusScore) {
    m_isBonusEnd = m_isShowBonusWin = true;
    // Both get the same value, so the difference starts at 0 and the panel's win follows 0.5 s
    // after the callback.
    m_times = m_lastBonusCallbackTime = world().clock().deltaTime();
    m_bonusScore = _BonusScore;
    playMusic(clip(kMusic));
}

void SlotMachine::stepBonus(float dt) {
    if (!m_isBonusEnd) return;
    m_times += dt;
    if (m_isShowBonusWin) {
        if (m_times - m_lastBonusCallbackTime <= showBonusWinDuration) return;
        m_isShowBonusWin = false;
        m_lastTotalWinTime = m_times;
        if (slot::CGameControlMgr* p = panel()) p->setTotalWin(m_bonusScore);
        return;
    }
    // The bonus path bypasses endShow, so it returns to IDLE and ends the spin itself, another 0.5
    // s after the win was added.
    if (m_times - m_lastTotalWinTime <= showTotalWinDuration) return;
    if (m_IconFX) m_IconFX->CloseFlashFrame();
    m_state = MachineState::IDLE;
    RunBigWin();
}

// ---- The end of a spin ----

void SlotMachine::RunBigWin() {
    if (!panel()) return;
    CGame05Main* main = CGame05Main::Instance();
    if (!main) {
        RunStartWashPoint();
        return;
    }
    // The callback may run after the machine is gone, so it holds a Ref and tests it instead of
    // capturing a bare this.
    engine::Ref<SlotMachine> self(this);
    main->endSpin([self] {
        if (self) self->RunStartWashPoint();
    });
}

void SlotMachine::RunStartWashPoint() {
    if (slot::CGameControlMgr* p = panel()) p->startWashPoint();
}

void SlotMachine::OnDestroy() {
    // The delayed call captures this, so it is cancelled before the machine goes.
    m_twWaitEndSpin.kill();
    slot::MachineSound::OnDestroy();  // its music and its reel loop stop with it
}

}  // namespace GameService005
