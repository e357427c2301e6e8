/*
 * Leads the reels through a spin and chains the effects that follow it. initSlot builds reels,
 * line display and overlay from their templates. spinSlot starts the reels with staggered delays,
 * and setSpinResult passes the symbols on with the same delays. Reels report to onSpinStop, which
 * starts the forecast effects, and the last of these to end starts the wait before the stop
 * callback. setSpinResult has to follow spinSlot, which drops any stored callback. The forecast
 * and bonus effects share m_iFxRunningCount, so they must not overlap.
 */
#include "games/029/CSlotMachine.h"

#include <utility>

#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/029/CRewardLine.h"
#include "games/029/CSlotIcon.h"
#include "games/029/Presentation.h"

namespace GameService029 {

namespace {

// The clone is switched on whatever state the prototype is in. A null prototype gives null, which
// lets callers treat a template as optional.
engine::Object* cloneUnder(engine::Object* prototype, engine::Object* parent) {
    if (!prototype) return nullptr;
    engine::Object& go = prototype->world().clone(*prototype, parent, false);
    go.setActive(true);
    engine::placeUnder(go, parent);
    return &go;
}

}  // namespace

void CSlotMachine::describe(engine::Type<CSlotMachine>& type) {
    type.required("m_templateSlotRowMgr", &CSlotMachine::m_templateSlotRowMgr)
        .required("m_slotIcon", &CSlotMachine::m_slotIcon)
        .required("m_tfIconFX", &CSlotMachine::m_tfIconFX)
        .field("m_tfIconFXShader", &CSlotMachine::m_tfIconFXShader)
        .field("m_aniCuvSpin", &CSlotMachine::m_aniCuvSpin)
        .field("m_aniCuvSpinToStop", &CSlotMachine::m_aniCuvSpinToStop)
        .required("m_templateLineMgr", &CSlotMachine::m_templateLineMgr)
        .required("m_tfLines", &CSlotMachine::m_tfLines)
        .field("m_templateForecast", &CSlotMachine::m_templateForecast)
        .field("m_tfForecast", &CSlotMachine::m_tfForecast)
        .field("m_iSlotColumn", &CSlotMachine::m_iSlotColumn)
        .field("m_v2UnitRect", &CSlotMachine::m_v2UnitRect)
        .field("m_fSpeedUpTime", &CSlotMachine::m_fSpeedUpTime)
        .field("m_fAryRowSpinMinTime", &CSlotMachine::m_fAryRowSpinMinTime)
        .field("m_fAryRowDelay", &CSlotMachine::m_fAryRowDelay)
        .field("m_fMiddleExtendMoveTime", &CSlotMachine::m_fMiddleExtendMoveTime)
        .field("m_fSpinToStopTime", &CSlotMachine::m_fSpinToStopTime)
        .field("m_fSpinStopCallbackDelay", &CSlotMachine::m_fSpinStopCallbackDelay);
}

// Gives null before initSlot has built the set, for an index out of range and for an empty entry,
// so callers test the result instead of the index.
CSlotRow* CSlotMachine::reel(int index) const {
    if (!m_SlotRowMgr || index < 0 || size_t(index) >= m_SlotRowMgr->m_arySlotRow.size()) return nullptr;
    return m_SlotRowMgr->m_arySlotRow[size_t(index)].get();
}

void CSlotMachine::initSlot(const ColumnRows<int32_t>& start, const std::vector<std::vector<int>>& lines,
                            SoundMgr* sound) {
    // The set is built once; a later call changes nothing, not even the start symbols.
    if (m_SlotRowMgr) return;
    engine::Object* set = cloneUnder(m_templateSlotRowMgr.get(), &object());
    m_SlotRowMgr = set ? set->getComponent<CSlotRowMgr>() : nullptr;
    if (!m_SlotRowMgr) return;
    // The reels place their effects in this layer with coordinates taken from the reel set, so the
    // layer is moved to where the set stands.
    if (m_tfIconFX) m_tfIconFX->transform().setLocalPosition(set->transform().localPosition());
    // In this class m_iSLotRow is the number of reels and m_iSlotColumn the number of cells on a
    // reel.
    m_iSLotRow = static_cast<int>(m_SlotRowMgr->m_arySlotRow.size());
    m_soundMgr = sound;
    m_cellPositions.assign(size_t(m_iSLotRow * m_iSlotColumn), glm::vec3{});
    m_acDelaySpinTimer.clear();
    m_acDelayStopTimer.clear();
    for (int i = 0; i < m_iSLotRow; ++i) {
        CSlotRow* row = reel(i);
        if (!row) continue;
        // The index must be set before init, because init already picks random pictures and the
        // index decides whether wilds may be among them.
        row->setRowIndex(i);
        row->init(m_iSlotColumn, m_v2UnitRect, m_slotIcon.get(), m_aniCuvSpin, m_aniCuvSpinToStop, m_tfIconFX.get(),
                  m_tfIconFXShader.get());
        // Start symbols need the cells that init has just created. A reel without a start column
        // keeps its random pictures.
        if (size_t(i) < start.size())
            row->setRowIcon(std::vector<int>(start[size_t(i)].begin(), start[size_t(i)].end()));
        const auto places = row->getSlotPositions();
        // Cells are numbered across the reels first, then down: with 5 reels, reel 2 in row 1 is
        // cell 2 + 5 * 1 = 7. The pay lines' cell numbers are looked up in this same order.
        for (size_t r = 0; r < places.size(); ++r) m_cellPositions[size_t(i) + size_t(m_iSLotRow) * r] = places[r];
        m_acDelaySpinTimer.push_back(std::make_unique<CRowDelayTimer>());
        m_acDelayStopTimer.push_back(std::make_unique<CRowDelayTimer>());
    }
    if (engine::Object* layer = cloneUnder(m_templateLineMgr.get(), m_tfLines.get())) {
        m_LineMgr = layer->getComponent<CRewardLine>();
        // The line display copies its points from the cell places, so it is built after the loop
        // has filled them.
        if (m_LineMgr) m_LineMgr->init(m_cellPositions, lines);
    }
    if (engine::Object* overlay = cloneUnder(m_templateForecast.get(), m_tfForecast.get())) {
        m_ForecastFX = overlay->getComponent<SequenceSpriteAni>();
        // cloneUnder has just switched the overlay on, so it is switched off again here.
        overlay->setActive(false);
    }
}

void CSlotMachine::spinSlot() {
    // Cancels the closing wait of the previous spin and forgets its callback, so an old spin
    // cannot report its end during the new one.
    m_stopDelay.stop();
    m_slotStopCallback = {};
    for (int i = 0; i < m_iSLotRow; ++i) {
        CSlotRow* row = reel(i);
        if (!row) continue;
        row->resetSpinFlag();
        // With the default delays reels 0 and 4 start at once, 1 and 3 after 0.25 s and 2 after
        // 0.5 s. A reel without an entry starts at once.
        const float delay = size_t(i) < m_fAryRowDelay.size() ? m_fAryRowDelay[size_t(i)] : 0;
        engine::Ref<CSlotMachine> self(this);
        m_acDelaySpinTimer[size_t(i)]->delayToCallback(
            delay,
            [self](int reel) {
                if (self) self->startRow(reel);
            },
            i);
    }
}

// With the default times and an early result, reel 0 may begin to stop after about 0 + 0.4 + 1.5 =
// 1.9 s, reel 1 after 0.25 + 0.4 + 1.8 = 2.45 s and reel 2 after 0.5 + 0.4 + 2.1 = 3.0 s, plus any
// extension.
void CSlotMachine::startRow(int index) {
    if (CSlotRow* row = reel(index))
        row->spinSlotRow(m_fSpeedUpTime,
                         size_t(index) < m_fAryRowSpinMinTime.size() ? m_fAryRowSpinMinTime[size_t(index)] : 1.5f);
}

void CSlotMachine::setSpinResult(const ColumnRows<int32_t>& result, const ColumnRows<bool>& forecast, bool middleExtend,
                                 SpinStopCallBack callback) {
    m_slotStopCallback = std::move(callback);
    m_bMiddleExtend = middleExtend;
    // With no data the callback is stored but no stop is scheduled, so the reels spin on until a
    // later call brings a result.
    if (result.empty() || forecast.empty()) return;
    m_iArySpinData = result;
    m_bAryIconForecastFX = forecast;
    // One count for each reel, matched by the one showForecastOf call that onSpinStop makes for
    // each of reels 0 to 4.
    if (int(result.size()) == m_iSLotRow) m_iFxRunningCount = m_iSLotRow;
    engine::Ref<CSlotMachine> self(this);
    for (int i = 0; i < m_iSLotRow; ++i) {
        const float delay = size_t(i) < m_fAryRowDelay.size() ? m_fAryRowDelay[size_t(i)] : 0;
        m_acDelayStopTimer[size_t(i)]->delayToCallback(
            delay,
            [self](int reel) {
                if (self) self->setSlotRowResult(reel);
            },
            i);
    }
}

void CSlotMachine::setSlotRowResult(int index) {
    CSlotRow* row = reel(index);
    if (!row) return;
    // A reel without a column gets an empty list, whose size the reel rejects by reporting its
    // stop at once.
    const auto& column = size_t(index) < m_iArySpinData.size() ? m_iArySpinData[size_t(index)] : std::vector<int32_t>{};
    engine::Ref<CSlotMachine> self(this);
    row->setSlotResult(
        std::vector<int>(column.begin(), column.end()), m_fSpinToStopTime,
        [self](int reel) {
            if (self) self->onSpinStop(reel);
        },
        index == MIDDLE_COLUMN && m_bMiddleExtend ? m_fMiddleExtendMoveTime : 0);
}

// Effects start in pairs: when reel 1 stops, reels 0 and 1 show theirs, and when reel 3 stops,
// reels 3 and 4. This relies on the outer reels stopping before their inner neighbours, which the
// delays and minimum times provide; the stops of 0 and 4 therefore bring just the sound.
void CSlotMachine::onSpinStop(int index) {
    playSound("ngStop", false, false, 1);
    switch (index) {
        case 1:
            // The looping sound and the overlay begin here, while the middle reel is still held
            // back, and end when reel 2 stops.
            if (m_bMiddleExtend) {
                playSound("ngCast", true, true, 1);
                if (m_ForecastFX) m_ForecastFX->playSequenceSpriteAni(0, {});
            }
            showForecastOf(0);
            showForecastOf(1);
            break;
        case 2:
            stopSound("ngRoll");
            showForecastOf(2);
            if (m_ForecastFX) m_ForecastFX->stopAni();
            stopSound("ngCast");
            break;
        case 3:
            showForecastOf(3);
            showForecastOf(4);
            break;
        default:
            break;
    }
}

// A reel that cannot be found still counts as done; otherwise the count would never reach zero and
// the spin would not end.
void CSlotMachine::showForecastOf(int index) {
    CSlotRow* row = reel(index);
    const auto flags =
        size_t(index) < m_bAryIconForecastFX.size() ? m_bAryIconForecastFX[size_t(index)] : std::vector<bool>{};
    engine::Ref<CSlotMachine> self(this);
    auto done = [self] {
        if (self) self->onForecastIconFXend();
    };
    if (row)
        row->showForecastIconFX(flags, std::move(done));
    else
        done();
}

void CSlotMachine::onForecastIconFXend() {
    // Only the last reel to finish gets past this line.
    if (--m_iFxRunningCount != 0) return;
    engine::Ref<CSlotMachine> self(this);
    m_stopDelay = startTask(engine::waitThen(engine::realSeconds(m_fSpinStopCallbackDelay), [self] {
        if (!self) return;
        // The callback is taken out of the member before it runs, so it may start a new spin and
        // store a new callback without losing it.
        if (auto stopped = std::exchange(self->m_slotStopCallback, {})) stopped();
    }));
}

// Counts on a shared counter of its own rather than m_iFxRunningCount, and calls end after the
// last reel. If the flags do not match the number of reels, end runs at once and no effect plays.
void CSlotMachine::showRewardIconFX(const ColumnRows<bool>& flags, std::function<void()> end) {
    if (flags.empty() || int(flags.size()) != m_iSLotRow) {
        if (end) end();
        return;
    }
    auto left = std::make_shared<int>(m_iSLotRow);
    auto shared = std::make_shared<std::function<void()>>(std::move(end));
    for (int i = 0; i < m_iSLotRow; ++i) {
        auto done = [left, shared] {
            if (--*left == 0 && *shared) (*shared)();
        };
        if (CSlotRow* row = reel(i))
            row->showIconFX(flags[size_t(i)], std::move(done));
        else
            done();
    }
}

// The sound plays even when the flags do not fit; in that case the end callback runs at once.
void CSlotMachine::showBonusFX(const ColumnRows<bool>& flags, BonusFXEndCallBack end) {
    m_bonusFXEndCallBack = std::move(end);
    playSound("ngBonus", true, false, 0.3f);
    if (int(flags.size()) != m_iSLotRow) {
        if (auto done = std::exchange(m_bonusFXEndCallBack, {})) done();
        return;
    }
    // Set in full before the loop, because a reel may report its end while the loop is still
    // running.
    m_iFxRunningCount = m_iSLotRow;
    engine::Ref<CSlotMachine> self(this);
    for (int i = 0; i < m_iSLotRow; ++i) {
        auto done = [self] {
            if (!self || --self->m_iFxRunningCount != 0) return;
            if (auto end = std::exchange(self->m_bonusFXEndCallBack, {})) end();
        };
        if (CSlotRow* row = reel(i))
            row->showIconFX(flags[size_t(i)], std::move(done));
        else
            done();
    }
}

void CSlotMachine::showLine(const std::vector<SRewardLine>& lines) {
    // Each side's sound plays once, however many lines that side has won.
    bool left = false, right = false;
    for (const SRewardLine& line : lines) {
        if (m_LineMgr) m_LineMgr->showLine(line.m_bLeftReward, line.m_iLinkedIndex);
        (line.m_bLeftReward ? left : right) = true;
    }
    if (left) playSound("ngWin1", true, false, 0.3f);
    if (right) playSound("ngWin2", true, false, 0.3f);
}

void CSlotMachine::playSound(const char* name, bool held, bool loop, float music) {
    if (m_soundMgr) m_soundMgr->playSound(name, held, loop, music);
}

void CSlotMachine::stopSound(const char* name) {
    if (m_soundMgr) m_soundMgr->stopSound(name);
}

// The start and stop delays advance only here, so a reel with a delay above zero neither starts
// nor receives its symbols unless this runs.
void CSlotMachine::Update() {
    for (auto& timer : m_acDelaySpinTimer) timer->UpdateTween(true);
    for (auto& timer : m_acDelayStopTimer) timer->UpdateTween(true);
}

}  // namespace GameService029
