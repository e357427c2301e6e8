/*
 * Moves one reel's cells as an endless strip and plays effects on the cells that came to rest. A
 * spin passes from a speed-up tween to a constant run and then to a stopping tween. The constant
 * run ends once the minimum time is over and the symbols have arrived, whichever comes last. There
 * is one cell more than the reel shows, and cells leaving at the bottom return at the top with a
 * new picture. m_stopUnits records which cell rests in which row, and the effects depend on it.
 */
#include "games/029/CSlotRow.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/029/CSlotIcon.h"
#include "games/029/CSlotUnit.h"
#include "games/029/IconFX.h"

namespace GameService029 {

// A delay of zero or less calls back before this method returns. Otherwise the end callback
// captures this, so the timer must keep its address while it runs; CSlotMachine holds its timers
// by unique_ptr for that.
void CRowDelayTimer::delayToCallback(float delay, RowDelayCallBack callback, int row) {
    if (delay <= 0) {
        if (callback) callback(row);
        return;
    }
    m_rowDelayCallback = std::move(callback);
    m_iRow = row;
    setTargetValue(1, 0).setDurationTime(delay).setAniEndCallBack([this] {
        // The stored callback is emptied before the call, so a callback that arms this timer again
        // does not have its new one wiped.
        if (auto callback = std::exchange(m_rowDelayCallback, {})) callback(m_iRow);
    });
    reStartPlayTween(true);
}

void CSlotRowMgr::describe(engine::Type<CSlotRowMgr>& type) {
    type.field("m_arySlotRow", &CSlotRowMgr::m_arySlotRow);
}

void CSlotRow::describe(engine::Type<CSlotRow>& type) {
    type.required("m_templateUnit", &CSlotRow::m_templateUnit)
        .required("m_templateUnitFX", &CSlotRow::m_templateUnitFX)
        .field("m_fSpinToStopTime", &CSlotRow::m_fSpinToStopTime);
}

// Builds the strip once; a second call, or one without a cell template, returns with nothing
// changed. setRowIndex has to come first, since the random pictures chosen here depend on the
// index.
void CSlotRow::init(int cellsPerReel, glm::vec2 cellSize, CSlotIcon* icons, const engine::Curve& spinCurve,
                    const engine::Curve& stopCurve, engine::Object* fxParent, engine::Object* shaderParent) {
    if (!m_slotUnit.empty() || !m_templateUnit) return;
    m_iSlotColum = cellsPerReel;
    m_iUintNum = cellsPerReel + 1;
    m_v2UnitRect = cellSize;
    m_fWheelHeight = cellSize.y * float(m_iUintNum);
    m_slotIcon = icons;
    m_aniCurveSpin = spinCurve;
    m_aniCurveSpinToStop = stopCurve;
    for (int i = 0; i < m_iUintNum; ++i) {
        // The division is in whole numbers. With 3 cells of height 150 there are 4 units, and
        // their homes are 300, 150, 0 and -150; the first is the spare cell above the three rows.
        const float home = cellSize.y * float(m_iUintNum / 2 - i);
        m_fArySlotInitPositionY.push_back(home);
        engine::Object& go = world().clone(*m_templateUnit, &object(), false);
        go.setActive(true);
        engine::placeUnder(go, &object(), {0, home, 0});
        auto* unit = go.getComponent<CSlotUnit>();
        if (unit && icons) unit->setIcon(icons->getRadomIcon(wildsSpin()));
        m_slotUnit.emplace_back(unit);
    }
    // In the same example the wheel is 600 high and the bottom limit is 300 - 600 = -300, one cell
    // below the lowest home.
    m_fSpinBotton = m_fArySlotInitPositionY.front() - m_fWheelHeight;
    for (int r = 0; r < m_iSlotColum && m_templateUnitFX; ++r) {
        engine::Object& go = world().clone(*m_templateUnitFX, fxParent ? fxParent : &object(), false);
        go.setActive(true);
        const glm::vec3 reel = transform().localPosition();
        // Row r sits at home r + 1, because home 0 belongs to the spare cell.
        engine::placeUnder(go, fxParent ? fxParent : &object(), {reel.x, m_fArySlotInitPositionY[size_t(r + 1)], 0});
        auto* fx = go.getComponent<IIconFX>();
        if (fx) fx->init(shaderParent, r);
        // A missing effect is stored as an empty entry so that the index remains the row.
        m_slotUnitFX.emplace_back(fx);
    }
    // At rest after init, units 1 onward are rows 0 onward from the top. Later stops replace these
    // entries, as any cell can end in any row.
    m_stopUnits.assign(m_slotUnit.begin() + 1, m_slotUnit.end());
}

bool CSlotRow::wildsSpin() const {
    // The edge reels never show a wild, not even while they spin.
    return m_iSlotRowIndex != 0 && m_iSlotRowIndex != 4;
}

// Takes a whole column or nothing. The symbols are also kept in m_iAryEndIcon, which the effects
// read.
void CSlotRow::setRowIcon(const std::vector<int>& symbols) {
    if (int(symbols.size()) != m_iSlotColum || m_stopUnits.size() != symbols.size()) return;
    m_iAryEndIcon = symbols;
    for (size_t r = 0; r < symbols.size(); ++r)
        if (m_stopUnits[r] && m_slotIcon) m_stopUnits[r]->setIcon(m_slotIcon->getIcon(symbols[r]));
}

// Works from the home heights and not from where the cells are now, so the answer is the same
// during a spin. With the reel at y 0 and the sizes above, rows 0 to 2 give 150, 0 and -150.
std::vector<glm::vec3> CSlotRow::getSlotPositions() const {
    std::vector<glm::vec3> out;
    const glm::vec3 reel = transform().localPosition();
    for (int r = 0; r < m_iSlotColum && size_t(r + 1) < m_fArySlotInitPositionY.size(); ++r)
        out.push_back({reel.x, reel.y + m_fArySlotInitPositionY[size_t(r + 1)], 0});
    return out;
}

// A row out of range gives null, which onIconFXStop relies on when it is called with -1.
CSlotUnit* CSlotRow::stopCell(int row) const {
    return row >= 0 && size_t(row) < m_stopUnits.size() ? m_stopUnits[size_t(row)].get() : nullptr;
}

IIconFX* CSlotRow::effect(int row) const {
    return row >= 0 && size_t(row) < m_slotUnitFX.size() ? m_slotUnitFX[size_t(row)].get() : nullptr;
}

// spinSlotRow does not clear these flags itself, so they must be cleared before a spin; one left
// set would let the reel stop too early.
void CSlotRow::resetSpinFlag() {
    m_bSpinTimeUp = false;
    m_bGotServerData = false;
}

// ---- The spin ----

void CSlotRow::spinSlotRow(float speedUpTime, float minSpinTime) {
    if (m_slotUnit.empty()) return;
    m_fMinSpinTime = minSpinTime;
    m_iMoveCount = 0;
    m_fLastSpinMove = 0;
    m_bStopping = false;
    m_bConstantSpeedSpin = false;
    m_timer.stopTween();
    engine::Ref<CSlotRow> self(this);
    m_tweener.stopTween();
    // The speed-up covers one full turn of the wheel, from 0 to -600 with 4 units of 150.
    m_tweener.setTargetValue(-(m_v2UnitRect.y * float(m_iUintNum)), 0)
        .setDurationTime(speedUpTime)
        .setAnimationCurve(m_aniCurveSpin)
        .setUpdateCallBack([self](float v) {
            if (self) self->moveSpin(v);
        })
        .setAniEndCallBack([self] {
            if (self) self->onSpeedUpEnd();
        });
    // The speed-up keeps where its last step put the cells: the constant run goes on from there.
    m_tweener.reStartPlayTween(false);
}

void CSlotRow::moveSpin(float value) {
    // The tween gives the total distance since its start, so the difference from the last value is
    // what the cells move now.
    const float delta = value - m_fLastSpinMove;
    for (auto& cell : m_slotUnit) {
        if (!cell) continue;
        float y = cell->getPositionY() + delta;
        // A cell at -290 moved by -30 reaches -320, below the limit of -300, and returns at 280
        // with a new random picture. One turn is added per step, so a step has to stay shorter
        // than the wheel.
        if (y < m_fSpinBotton) {
            if (m_slotIcon) cell->setIcon(m_slotIcon->getRadomIcon(wildsSpin()));
            y += m_fWheelHeight;
        }
        cell->setPositionY(y);
    }
    m_fLastSpinMove = value;
    m_fLastDeltaMove = delta;
}

// The minimum time counts from the end of the speed-up, not from the start of the spin.
void CSlotRow::onSpeedUpEnd() {
    m_bConstantSpeedSpin = true;
    engine::Ref<CSlotRow> self(this);
    m_timer.delayToCallback(m_fMinSpinTime, [self] {
        if (self) self->onSpinTimeUp();
    });
}

void CSlotRow::onSpinTimeUp() {
    m_bSpinTimeUp = true;
    // Without symbols the reel spins on, and setSlotResult starts the stop when they come.
    if (!m_bGotServerData) return;
    engine::Ref<CSlotRow> self(this);
    m_timer.delayToCallback(m_fMiddleExtendMoveTime, [self] {
        if (self) self->onSpinReadyToStop();
    });
}

void CSlotRow::setSlotResult(const std::vector<int>& symbols, float, SlotRowStopCallBack callback,
                             float extensionTime) {
    m_stopCallBack = std::move(callback);
    // A column of the wrong length is not used; the stop is reported at once so that the caller's
    // sequence can go on.
    if (int(symbols.size()) != m_iSlotColum) {
        if (auto stop = std::exchange(m_stopCallBack, {})) stop(m_iSlotRowIndex);
        return;
    }
    m_iAryEndIcon = symbols;
    // The extension is stored before the check below, because onSpinTimeUp uses it when the
    // symbols arrive before the minimum time is over.
    m_fMiddleExtendMoveTime = extensionTime;
    m_bGotServerData = true;
    if (!m_bSpinTimeUp) return;
    engine::Ref<CSlotRow> self(this);
    m_timer.delayToCallback(extensionTime, [self] {
        if (self) self->onSpinReadyToStop();
    });
}

// Gives the distance, as a negative number, that brings the strip back onto its home heights. With
// 4 cells of 150 and the lowest at -200 it is -(600 + 150) + 200 = -550: that cell would reach
// -750, and one turn of 600 puts it at -150, the lowest home.
float CSlotRow::stopTravel(const std::vector<float>& heights, float cellHeight, int cells) {
    if (heights.empty()) return -cellHeight * float(cells);
    const float lowest = *std::min_element(heights.begin(), heights.end());
    return -(cellHeight * float(cells) + cellHeight) - lowest;
}

void CSlotRow::onSpinReadyToStop() {
    // A second trigger during the stop is ignored; restarting would measure a new distance halfway
    // and lose the count of returned cells.
    if (m_bStopping) return;
    std::vector<float> heights;
    for (auto& cell : m_slotUnit)
        if (cell) heights.push_back(cell->getPositionY());
    m_iMoveCount = 0;
    m_iSpinMoveUnit = m_iUintNum;
    m_fSpinMoveEnd = stopTravel(heights, m_v2UnitRect.y, m_iUintNum);
    // The stopping tween counts from 0 again, so a value left from the constant run would make the
    // first step jump.
    m_fLastSpinMove = 0;
    // The time grows with the distance, so the average speed does not depend on where the cells
    // were: 550 of 600 takes about 92 percent of m_fSpinToStopTime.
    m_fStopDuration = m_fSpinToStopTime * (std::abs(m_fSpinMoveEnd) / m_fWheelHeight);
    m_bConstantSpeedSpin = false;
    m_bStopping = true;
    engine::Ref<CSlotRow> self(this);
    m_tweener.stopTween();
    m_tweener.setTargetValue(m_fSpinMoveEnd, 0)
        .setDurationTime(m_fStopDuration)
        .setAnimationCurve(m_aniCurveSpinToStop)
        .setUpdateCallBack([self](float v) {
            if (self) self->moveSpinToStop(v);
        })
        .setAniEndCallBack([self] {
            if (self) self->onSpinStop();
        });
    m_tweener.reStartPlayTween(true);
}

// Gives the final symbols to the cells as they return at the top, bottom row first, since the cell
// that returns first travels furthest down again.
void CSlotRow::moveSpinToStop(float value) {
    const float delta = value - m_fLastSpinMove;
    for (auto& cell : m_slotUnit) {
        if (!cell) continue;
        float y = cell->getPositionY() + delta;
        // The comparison includes the limit itself, unlike in moveSpin, because the last cell ends
        // its travel exactly on it and must still return to the spare place at the top.
        if (y <= m_fSpinBotton && m_iSpinMoveUnit >= m_iMoveCount) {
            ++m_iMoveCount;
            // With 4 units and 3 symbols the returns give k = 3, 2, 1 and 0: symbols 2, 1 and 0
            // for the rows from the bottom up, then a random picture for the spare cell.
            const int k = m_iSpinMoveUnit - m_iMoveCount;
            y += m_fWheelHeight;
            if (k > 0 && k < m_iUintNum && size_t(k - 1) < m_iAryEndIcon.size()) {
                if (m_slotIcon) cell->setIcon(m_slotIcon->getIcon(m_iAryEndIcon[size_t(k - 1)]));
                // From now on this cell stands for the row, so effects after the stop find the
                // right one.
                if (size_t(k - 1) < m_stopUnits.size()) m_stopUnits[size_t(k - 1)] = cell;
            } else if (m_slotIcon) {
                cell->setIcon(m_slotIcon->getRadomIcon(wildsSpin()));
            }
        }
        cell->setPositionY(y);
    }
    m_fLastSpinMove = value;
}

void CSlotRow::onSpinStop() {
    // Heights land on whole units, halves to the even neighbour.
    for (auto& cell : m_slotUnit)
        if (cell) cell->setPositionY(std::nearbyint(cell->getPositionY()));
    m_bStopping = false;
    resetSpinFlag();
    // State and flags are already reset when the callback runs, and it is taken out first so that
    // it runs once.
    if (auto stop = std::exchange(m_stopCallBack, {})) stop(m_iSlotRowIndex);
}

void CSlotRow::Update() {
    if (m_bConstantSpeedSpin)
        moveSpin(m_fLastSpinMove + m_fLastDeltaMove);
    else
        m_tweener.UpdateTween(false);
    // The timer runs in both phases, since the minimum time and the extension pass during the
    // constant run.
    m_timer.UpdateTween(true);
}

// ---- Cell effects ----

void CSlotRow::showForecastIconFX(const std::vector<bool>& flags, SlotRowFxStopCallBack done) {
    showEffects(flags, true, std::move(done));
}

// Every row takes part here: flagged cells play the win effect and the others the plain one. Flags
// of the wrong length end the round at once.
void CSlotRow::showIconFX(const std::vector<bool>& flags, SlotRowFxStopCallBack done) {
    if (int(flags.size()) != m_iSlotColum) {
        if (done) done();
        return;
    }
    showEffects(flags, false, std::move(done));
}

void CSlotRow::showEffects(const std::vector<bool>& flags, bool forecast, SlotRowFxStopCallBack done) {
    // A reel holds one callback and one count, so a new round must not start before the last one
    // has ended.
    m_fxStopCallBack = std::move(done);
    // One more while the effects start, so that an effect ending at once cannot end the round early.
    m_iShowFxCount = 1;
    engine::Ref<CSlotRow> self(this);
    const auto ended = [self](int row) {
        if (self) self->onIconFXStop(row);
    };
    for (int r = 0; r < m_iSlotColum; ++r) {
        const bool flagged = size_t(r) < flags.size() && flags[size_t(r)];
        // In a forecast round unflagged cells keep their normal picture, and flags missing at the
        // end count as not set.
        if (forecast && !flagged) continue;
        IIconFX* fx = effect(r);
        CSlotUnit* cell = stopCell(r);
        if (!fx || !cell) continue;
        ++m_iShowFxCount;
        // The cell's own picture is hidden while the effect shows it, and onIconFXStop brings it
        // back.
        cell->switchIconDisplay(false);
        const int symbol = size_t(r) < m_iAryEndIcon.size() ? m_iAryEndIcon[size_t(r)] : 0;
        if (forecast)
            fx->showForecastFX(cell->icon(), symbol, ended);
        else if (flagged)
            fx->showIconFX(cell->icon(), symbol, ended);
        else
            fx->showFakeIcon(cell->icon(), symbol, ended);
    }
    // Takes back the extra count. With two effects the count goes from 3 to 2 here and reaches 0
    // when both have ended; with none it drops from 1 to 0 and the round ends immediately.
    onIconFXStop(-1);
}

void CSlotRow::onIconFXStop(int row) {
    if (CSlotUnit* cell = stopCell(row)) cell->switchIconDisplay(true);
    if (--m_iShowFxCount != 0) return;
    if (auto done = std::exchange(m_fxStopCallBack, {})) done();
}

}  // namespace GameService029
