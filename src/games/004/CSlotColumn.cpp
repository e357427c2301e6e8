/*
 * Runs one reel as a ring of cells that move down and jump back to the top at a wrap line. A spin
 * goes from a speed-up tween to constant speed and then to a stopping tween, all driven by Update;
 * the stop waits for the minimum time and for the symbols from setSlotResult, which moveBy then
 * deals to the wrapping cells. m_iLastTop names the hidden cell, from which rowCell finds the
 * visible rows. Winning cells borrow effects from a stack, and a counter tells when a round is
 * over.
 */
#include "games/004/CSlotColumn.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/004/CSlotIcon.h"
#include "games/004/CSlotUnit.h"
#include "games/004/IIconFX.h"
#include "games/004/rules/Symbols.h"

namespace GameService004 {

void CSlotColumn::describe(engine::Type<CSlotColumn>& type) {
    type.required("m_templateUnit", &CSlotColumn::m_templateUnit)
        .required("m_templateIconFX", &CSlotColumn::m_templateIconFX)
        .field("m_iSlotRow", &CSlotColumn::m_iSlotRow);
}

void CSlotColumn::init(int rows, float pitch, CSlotIcon* icons, const engine::Curve& stopToSpin,
                       const engine::Curve& spinToStop, const engine::Curve& blink, engine::Object* fxParent) {
    if (m_bInit || rows <= 0 || !m_templateUnit) return;
    m_iSlotRow = rows;
    // The extra cell waits hidden above the window, ready to slide in.
    m_iUintNum = rows + 1;
    m_fUnitHeight = pitch;
    m_fWheelHeight = static_cast<float>(m_iUintNum) * pitch;
    m_slotIcon = icons;
    m_aniCurveStopToSpin = stopToSpin;
    m_aniCurveSpinToStop = spinToStop;
    for (int i = 0; i < m_iUintNum; ++i) {
        // With 3 rows and a pitch of 100, the 4 cells start at 200, 100, 0 and -100. The first is
        // the hidden one, and the wrap line lies at 200 - 400 = -200.
        const float home = pitch * static_cast<float>(m_iUintNum / 2 - i);
        m_fArySlotInitPositionY.push_back(home);
        engine::Object& go = world().clone(*m_templateUnit, &object(), false);
        go.setActive(true);
        go.transform().setLocalScale({1, 1, 1});
        go.transform().setAnchoredPosition({0, home});
        auto* unit = go.getComponent<CSlotUnit>();
        if (!unit) continue;
        unit->init(blink);
        if (icons) unit->setIcon(icons->getRadomIcon());
        m_slotUnit.emplace_back(unit);
        // The hidden cell needs no effect, so there is at most one per visible row.
        if (i == 0 || !m_templateIconFX) continue;
        engine::Object& fxObject = world().clone(*m_templateIconFX, fxParent ? fxParent : &object(), false);
        fxObject.setActive(true);
        if (IIconFX* fx = fxObject.getComponent<IIconFX>()) {
            fx->init();
            m_IconFXs.push_back(fx);
            // m_fx keeps every effect, while m_IconFXs holds the free ones; resetIconFX rebuilds
            // the second from the first.
            m_fx.emplace_back(&fxObject);
        }
    }
    m_fSpinBotton = m_fArySlotInitPositionY.front() - m_fWheelHeight;
    m_iLastTop = 0;
    // If a clone lacked its CSlotUnit, the column stays uninitialised and ignores spins; the
    // modulo in rowCell relies on the full count.
    m_bInit = static_cast<int>(m_slotUnit.size()) == m_iUintNum;
}

void CSlotColumn::setInitColumnIcon(const std::vector<int>& symbols) {
    if (!m_bInit || static_cast<int>(symbols.size()) != m_iSlotRow) return;
    // Kept so that showFX knows the symbols even before the first spin.
    m_iAryEndIcon = symbols;
    for (int r = 0; r < m_iSlotRow; ++r)
        if (CSlotUnit* cell = rowCell(r)) cell->setIcon(m_slotIcon ? m_slotIcon->getIcon(symbols[r]) : nullptr);
}

CSlotUnit* CSlotColumn::rowCell(int row) const {
    if (!m_bInit || row < 0 || row >= m_iSlotRow) return nullptr;
    // Going down the reel, the index rises by one around the ring: with 4 cells and the hidden one
    // at 2, row 1 is (2 + 1 + 1) % 4 = cell 0.
    return m_slotUnit[(m_iLastTop + 1 + row) % m_iUintNum].get();
}

// ---- The spin ----

void CSlotColumn::spinSlotRow(float speedUpTime, float minTime) {
    if (!m_bInit) return;
    m_fMinSpinTime = minTime;
    m_iMoveCount = 0;
    m_fLastSpinMove = 0;
    m_bSpinTimeUp = false;
    m_bGotServerData = false;
    m_bConstantSpeedSpin = false;
    m_bStopping = false;
    m_bSpinning = true;
    m_stopCallBack = {};
    m_timer.stopTween();
    for (auto& cell : m_slotUnit)
        if (cell) cell->resetBlink();
    engine::Ref<CSlotColumn> self(this);
    m_fSpinMoveEnd = -m_fWheelHeight;
    m_tweener.stopTween();
    m_tweener.setTargetValue(m_fSpinMoveEnd, 0)
        .setDurationTime(speedUpTime)
        .setAnimationCurve(m_aniCurveStopToSpin)
        .setUpdateCallBack([self](float v) {
            if (!self) return;
            // The tween gives the distance travelled so far, so a step is the difference from the
            // last value. The final step is kept as the constant speed that Update repeats.
            self->m_fLastDeltaMove = v - self->m_fLastSpinMove;
            self->m_fLastSpinMove = v;
            self->moveBy(self->m_fLastDeltaMove, false);
        })
        .setAniEndCallBack([self] {
            if (self) self->onSpeedUpEnd();
        });
    m_tweener.reStartPlayTween(true);
}

void CSlotColumn::onSpeedUpEnd() {
    m_bConstantSpeedSpin = true;
    engine::Ref<CSlotColumn> self(this);
    // The minimum time counts from the end of the speed-up, not from the start of the spin.
    m_timer.delayToCallback(m_fMinSpinTime, [self] {
        if (!self) return;
        self->m_bSpinTimeUp = true;
        self->tryStop();
    });
}

void CSlotColumn::moveBy(float delta, bool stopping) {
    for (int i = 0; i < static_cast<int>(m_slotUnit.size()); ++i) {
        CSlotUnit* cell = m_slotUnit[i].get();
        if (!cell) continue;
        float y = cell->getPositionY() + delta;
        // At or below the wrap line: a cell resting on it would stand for the hidden one at the stop's start.
        if (y <= m_fSpinBotton) {
            std::shared_ptr<engine::gfx::Sprite> icon;
            // Symbols are dealt from the bottom row up, because the first cell to wrap ends
            // lowest. With 4 cells, k runs 2, 1, 0 and then -1 for the hidden cell, which gets a
            // random picture.
            if (stopping && m_iMoveCount <= m_iUintNum) {
                ++m_iMoveCount;
                const int k = m_iUintNum - m_iMoveCount - 1;
                icon = k >= 0 && k < static_cast<int>(m_iAryEndIcon.size()) && m_slotIcon
                           ? m_slotIcon->getIcon(m_iAryEndIcon[k])
                           : nullptr;
                m_iLastTop = i;
            }
            if (!icon && m_slotIcon) icon = m_slotIcon->getRadomIcon();
            cell->setIcon(std::move(icon));
            y += m_fWheelHeight;
        }
        cell->setPositionY(y);
    }
}

void CSlotColumn::setSlotResult(const std::vector<int>& symbols, float stopTime, StopCallback stop) {
    // The callback still runs when the symbols are not taken, so a caller that waits for it is not
    // left waiting.
    if (static_cast<int>(symbols.size()) != m_iSlotRow || !m_bSpinning) {
        if (stop) stop();
        return;
    }
    m_stopCallBack = std::move(stop);
    m_iAryEndIcon = symbols;
    m_fSpinToStopTime = stopTime;
    m_bGotServerData = true;
    tryStop();
}

void CSlotColumn::stopSpin() {
    // Only the rest of the minimum time is cut short: a call during the speed-up is ignored, and
    // the column still waits for its symbols.
    if (!m_bConstantSpeedSpin || m_bSpinTimeUp) return;
    m_timer.stopTween();
    m_bSpinTimeUp = true;
    tryStop();
}

void CSlotColumn::tryStop() {
    // The timer, stopSpin and setSlotResult may come in different orders; each calls here, and the
    // one that completes the conditions starts the stop.
    if (m_bSpinning && !m_bStopping && m_bConstantSpeedSpin && m_bSpinTimeUp && m_bGotServerData) onSpinReadyToStop();
}

void CSlotColumn::onSpinReadyToStop() {
    m_bConstantSpeedSpin = false;
    m_bStopping = true;
    // The travel is shortened so that the cells end on home heights. With 4 cells and a pitch of
    // 100, cell 0 at 150 is 50 below its home of 200: offset is -50 and the travel -350 instead of
    // -400. Each cell still wraps once, the last just at the end.
    const float offset = std::fmod(m_slotUnit[0]->getPositionY() - m_fArySlotInitPositionY[0], m_fUnitHeight);
    m_fSpinMoveEnd = -offset - m_fWheelHeight;
    m_iMoveCount = 0;
    m_fLastSpinMove = 0;
    engine::Ref<CSlotColumn> self(this);
    m_tweener.stopTween();
    // The time shrinks with the distance: 350 of 400 takes 7/8 of m_fSpinToStopTime.
    m_tweener.setTargetValue(m_fSpinMoveEnd, 0)
        .setDurationTime(m_fSpinToStopTime * -m_fSpinMoveEnd / m_fWheelHeight)
        .setAnimationCurve(m_aniCurveSpinToStop)
        .setUpdateCallBack([self](float v) {
            if (!self) return;
            const float delta = v - self->m_fLastSpinMove;
            self->m_fLastSpinMove = v;
            self->moveBy(delta, true);
        })
        .setAniEndCallBack([self] {
            if (self) self->onSpinStop();
        });
    m_tweener.reStartPlayTween(true);
}

void CSlotColumn::onSpinStop() {
    // Heights land on whole units (halves to the even neighbour). A cell resting on the wrap line is the hidden one.
    for (int i = 0; i < static_cast<int>(m_slotUnit.size()); ++i) {
        CSlotUnit* cell = m_slotUnit[i].get();
        if (!cell) continue;
        // Without the rounding, float drift could leave the last cell a hair above the wrap line,
        // at the bottom of the reel, and m_iLastTop would name the wrong cell.
        float y = std::nearbyint(cell->getPositionY());
        if (y <= m_fSpinBotton) {
            y += m_fWheelHeight;
            if (m_slotIcon) cell->setIcon(m_slotIcon->getRadomIcon());
            m_iLastTop = i;
        }
        cell->setPositionY(y);
    }
    // The flags are cleared and the callback is taken out of its member before it runs, so that it
    // can start a new spin.
    m_bStopping = false;
    m_bSpinning = false;
    if (auto stop = std::exchange(m_stopCallBack, {})) stop();
}

void CSlotColumn::Update() {
    if (m_bConstantSpeedSpin)
        moveBy(m_fLastDeltaMove, false);
    else
        m_tweener.UpdateTween(false);
    m_timer.UpdateTween(true);
    if (!m_bInit) return;
    for (auto& cell : m_slotUnit)
        if (cell) cell->UpdateTween();
}

// ---- Cell effects ----

void CSlotColumn::showRewardFX(const std::vector<bool>& rows, StopCallback done) {
    showFX(rows, false, std::move(done));
}

void CSlotColumn::showBonusFX(const std::vector<bool>& rows, StopCallback done) {
    showFX(rows, true, std::move(done));
}

void CSlotColumn::showFX(const std::vector<bool>& rows, bool bonus, StopCallback done) {
    if (static_cast<int>(rows.size()) != m_iSlotRow) return;
    int& count = bonus ? m_iShowFxCount : m_iIconFxShowCount;
    (bonus ? m_bonusFxStopCallBack : m_fxStopCallBack) = std::move(done);
    // One more than the rows while the effects start, so that an effect ending at once cannot end the round early.
    count = m_iSlotRow + 1;
    engine::Ref<CSlotColumn> self(this);
    for (int r = 0; r < m_iSlotRow; ++r) {
        CSlotUnit* cell = rowCell(r);
        // A row that is not marked, or has no cell or free effect, counts as finished.
        if (!rows[r] || !cell || m_IconFXs.empty()) {
            --count;
            continue;
        }
        IIconFX* fx = m_IconFXs.back();
        m_IconFXs.pop_back();
        // A bonus round plays the bonus effect whatever symbol the cell holds.
        const int symbol = bonus ? kBonus : (r < static_cast<int>(m_iAryEndIcon.size()) ? m_iAryEndIcon[r] : 0);
        fx->showIconFX(symbol, *cell, [self, bonus](IIconFX* ended) {
            if (self) self->onFXEnd(ended, bonus);
        });
    }
    // Takes off the extra one. With rows 0 and 2 of 3 marked, the count goes from 4 to 3 for the
    // skipped row and to 2 here, then to 0 as the two effects end. With no row marked, done runs
    // here.
    onFXEnd(nullptr, bonus);
}

void CSlotColumn::onFXEnd(IIconFX* fx, bool bonus) {
    // An effect that ends after a reset is back on the stack already.
    if (fx && std::find(m_IconFXs.begin(), m_IconFXs.end(), fx) == m_IconFXs.end()) m_IconFXs.push_back(fx);
    int& count = bonus ? m_iShowFxCount : m_iIconFxShowCount;
    // A reset leaves the count at 0, so a late end takes it to -1 and calls nothing.
    if (--count != 0) return;
    if (auto done = std::exchange(bonus ? m_bonusFxStopCallBack : m_fxStopCallBack, {})) done();
}

void CSlotColumn::resetIconFX() {
    m_IconFXs.clear();
    for (auto& go : m_fx) {
        if (!go) continue;
        if (IIconFX* fx = go->getComponent<IIconFX>()) {
            fx->resetIconFX();
            m_IconFXs.push_back(fx);
        }
    }
    // A round cut off by the reset is forgotten: its callback is dropped uncalled.
    m_iShowFxCount = m_iIconFxShowCount = 0;
    m_fxStopCallBack = m_bonusFxStopCallBack = {};
    for (auto& cell : m_slotUnit)
        if (cell) cell->resetBlink();
}

}  // namespace GameService004
