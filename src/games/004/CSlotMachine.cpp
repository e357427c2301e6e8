/*
 * Drives the reel columns as one machine and turns their separate ends into single callbacks. The
 * columns exist only after init; a round then runs through spinSlot and setSpinResult, and the
 * stopped callback follows a delay after the last column has reported. Winning and bonus effects
 * are counted the same way, each kind with its own counter and callback. The callbacks given to
 * columns and timers hold a Ref to the machine and do nothing once it is gone.
 */
#include "games/004/CSlotMachine.h"

#include <utility>

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/004/CSlotRoot.h"

namespace GameService004 {

namespace {
constexpr float kWinDuck = 0.6f;
constexpr float kBonusDuck = 0.5f;
using ESound = SoundMgr::ESound;
}  // namespace

void CSlotMachine::describe(engine::Type<CSlotMachine>& type) {
    type.required("m_slotIcon", &CSlotMachine::m_slotIcon)
        .required("m_templateSlotRoot", &CSlotMachine::m_templateSlotRoot)
        .field("m_v2UnitRect", &CSlotMachine::m_v2UnitRect)
        .field("m_aniCuvStoptoSpin", &CSlotMachine::m_aniCuvStoptoSpin)
        .field("m_aniCuvSpinToStop", &CSlotMachine::m_aniCuvSpinToStop)
        .field("m_fSpeedUpTime", &CSlotMachine::m_fSpeedUpTime)
        .field("m_fRowSpinMinTime", &CSlotMachine::m_fRowSpinMinTime)
        .field("m_fSpinToStopTime", &CSlotMachine::m_fSpinToStopTime)
        .field("m_fSpinStopCallbackDelay", &CSlotMachine::m_fSpinStopCallbackDelay)
        .field("m_aniCurveIconFade", &CSlotMachine::m_aniCurveIconFade)
        .field("m_aniCurveBonusFade", &CSlotMachine::m_aniCurveBonusFade)
        .field("m_soundMgr", &CSlotMachine::m_soundMgr);
}

void CSlotMachine::init(int rows, int columns, Callback readyToStop, Callback runToStop) {
    m_readyToStopCallBack = std::move(readyToStop);
    m_spinRunToStopCallBack = std::move(runToStop);
    // Once the columns are built, another init replaces the two callbacks and nothing else.
    if (!m_templateSlotRoot || !m_arySlotColumn.empty()) return;
    engine::Object& go = world().clone(*m_templateSlotRoot, &object(), false);
    go.setActive(true);
    auto* root = go.getComponent<CSlotRoot>();
    if (!root) return;
    root->init();
    m_tfIconFx = root->getBonusFxTransform();
    m_iSlotRow = rows;
    m_iSlotColumnLength = columns;
    // A frame with another number of columns is not taken over: m_arySlotColumn stays empty, so
    // later calls with a board of the expected width return early.
    if (static_cast<int>(root->getSlotColumn().size()) != columns) return;
    m_arySlotColumn = root->getSlotColumn();
    for (auto& column : m_arySlotColumn)
        if (column)
            column->init(rows, m_v2UnitRect.y, m_slotIcon.get(), m_aniCuvStoptoSpin, m_aniCuvSpinToStop,
                         m_aniCurveIconFade, m_tfIconFx.get());
    reStartBGM();
}

void CSlotMachine::initSlot(const Columns& board) {
    if (static_cast<int>(board.size()) != static_cast<int>(m_arySlotColumn.size())) return;
    for (size_t c = 0; c < board.size(); ++c)
        if (m_arySlotColumn[c]) m_arySlotColumn[c]->setInitColumnIcon(board[c]);
}

void CSlotMachine::spinSlot() {
    // Until the new result is in, stopSpin does nothing, so the player cannot stop on the previous
    // round's data.
    m_bGotServerData = false;
    for (auto& column : m_arySlotColumn)
        if (column) column->spinSlotRow(m_fSpeedUpTime, m_fRowSpinMinTime);
    if (m_soundMgr) m_soundMgr->playSound(ESound::START, true);
    stopTask(m_spinTimer);
    engine::Ref<CSlotMachine> self(this);
    // Two waits in a row: with the default times the first callback comes 0.4 s after the start
    // and the second 1.0 s later, at 1.4 s. The second task takes over m_spinTimer, so stopTask
    // reaches whichever wait is running.
    m_spinTimer = startTask(engine::waitThen(engine::realSeconds(m_fSpeedUpTime), [self] {
        if (!self) return;
        if (self->m_readyToStopCallBack) self->m_readyToStopCallBack();
        self->m_spinTimer = self->startTask(engine::waitThen(engine::realSeconds(self->m_fRowSpinMinTime), [self] {
            if (self && self->m_spinRunToStopCallBack) self->m_spinRunToStopCallBack();
        }));
    }));
}

void CSlotMachine::setSpinResult(const Columns& board, Callback stopped) {
    m_slotStopCallback = std::move(stopped);
    if (board.size() != m_arySlotColumn.size()) return;
    // Set in full before the loop, since a column may report at once: with three columns and one
    // missing, the count drops from 3 to 2 here and reaches 0 when the other two have stopped.
    m_iRunningColumn = static_cast<int>(m_arySlotColumn.size());
    engine::Ref<CSlotMachine> self(this);
    for (size_t c = 0; c < board.size(); ++c) {
        if (!m_arySlotColumn[c]) {
            onColumnStop();
            continue;
        }
        m_arySlotColumn[c]->setSlotResult(board[c], m_fSpinToStopTime, [self] {
            if (self) self->onColumnStop();
        });
    }
    m_bGotServerData = true;
}

void CSlotMachine::onColumnStop() {
    if (--m_iRunningColumn != 0) return;
    if (m_soundMgr) {
        m_soundMgr->stopSound(ESound::START);
        m_soundMgr->playSound(ESound::STOP);
    }
    stopTask(m_stopTimer);
    engine::Ref<CSlotMachine> self(this);
    m_stopTimer = startTask(engine::waitThen(engine::realSeconds(m_fSpinStopCallbackDelay), [self] {
        if (!self) return;
        // The member is emptied before the call, so a callback that starts another round can store
        // a new one without losing it afterwards.
        if (auto stopped = std::exchange(self->m_slotStopCallback, {})) stopped();
    }));
}

void CSlotMachine::stopSpin() {
    if (!m_bGotServerData) return;
    for (auto& column : m_arySlotColumn)
        if (column) column->stopSpin();
}

void CSlotMachine::showRewardIconFX(const Flags& flags, Callback done) {
    m_rewardFXEndCallBack = std::move(done);
    if (flags.size() != m_arySlotColumn.size()) {
        // While an earlier round still runs, the new callback is kept and called when that round
        // ends.
        if (m_iFxRunningCount == 0)
            if (auto callback = std::exchange(m_rewardFXEndCallBack, {})) callback();
        return;
    }
    startColumnFX(flags, false);
    if (m_soundMgr) m_soundMgr->playSound(ESound::WIN, false, false, kWinDuck);
    // Gives back the extra count from startColumnFX. If the columns have all finished by now, the
    // round ends here, after its sound was started.
    onColumnFXEnd(false);
}

void CSlotMachine::showBonusFX(const Flags& flags, Callback done) {
    m_bonusFXEndCallBack = std::move(done);
    if (flags.size() != m_arySlotColumn.size()) {
        if (auto callback = std::exchange(m_bonusFXEndCallBack, {})) callback();
        return;
    }
    startColumnFX(flags, true);
    if (m_soundMgr) {
        // The end of the effects does not bring the background music back; reStartBGM does.
        m_soundMgr->stopSound(ESound::BGM);
        m_soundMgr->playSound(ESound::BONUS, true, false, kBonusDuck);
    }
    onColumnFXEnd(true);
}

void CSlotMachine::startColumnFX(const Flags& flags, bool bonus) {
    int& running = fxCount(bonus);
    // One more than the columns, so that columns ending at once cannot bring the count to 0 inside
    // the loop. Three columns give 4; one with unfit flags leaves 3, which the other two and the
    // caller's own end use up.
    running = static_cast<int>(m_arySlotColumn.size()) + 1;
    engine::Ref<CSlotMachine> self(this);
    for (size_t c = 0; c < flags.size(); ++c) {
        CSlotColumn* column = m_arySlotColumn[c].get();
        if (!column || static_cast<int>(flags[c].size()) != m_iSlotRow) {
            --running;
            continue;
        }
        auto ended = [self, bonus] {
            if (self) self->onColumnFXEnd(bonus);
        };
        if (bonus)
            column->showBonusFX(flags[c], std::move(ended));
        else
            column->showRewardFX(flags[c], std::move(ended));
    }
}

void CSlotMachine::onColumnFXEnd(bool bonus) {
    if (--fxCount(bonus) != 0) return;
    if (!bonus) {
        if (auto done = std::exchange(m_rewardFXEndCallBack, {})) done();
        return;
    }
    if (m_soundMgr) m_soundMgr->stopSound(ESound::BONUS);
    if (auto done = std::exchange(m_bonusFXEndCallBack, {})) done();
}

void CSlotMachine::resetBonusFX() {
    for (auto& column : m_arySlotColumn)
        if (column) column->resetIconFX();
    m_iFxRunningCount = m_iBonusFxRunningCount = 0;
    m_rewardFXEndCallBack = m_bonusFXEndCallBack = {};
}

void CSlotMachine::reStartBGM() {
    if (m_soundMgr) m_soundMgr->playSound(ESound::BGM);
}

}  // namespace GameService004
