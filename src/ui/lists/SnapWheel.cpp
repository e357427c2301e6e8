/*
 * Shows a vertical list of entries as a wheel whose state is one fractional position, counted in
 * entries. Dragging, gliding and tweens change that position, and layout spreads the pooled cells
 * around it. A drag's end leads through settle to a tween towards a whole entry, and LateUpdate
 * reports the arrival. jumpTo moves without reporting.
 */
#include "ui/lists/SnapWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Raycast.h"

namespace UITools {

namespace {
constexpr float kStopSpeed = 0.5f;  // entries a second below which a glide ends
// Starts fast and eases into the target: half the time covers 0.875 of the way.
float outCubic(float t) {
    const float u = 1 - t;
    return 1 - u * u * u;
}
}  // namespace

void SnapWheel::describe(engine::Type<SnapWheel>& type) {
    type.required("m_cellTemplate", &SnapWheel::m_cellTemplate)
        .field("m_fCellSize", &SnapWheel::m_fCellSize)
        .field("m_iVisibleCells", &SnapWheel::m_iVisibleCells)
        .field("m_fDecelerationRate", &SnapWheel::m_fDecelerationRate);
}

void SnapWheel::Awake() {
    m_cellTemplate->setActive(false);
    // Two spare cells cover entries partly in view at the ends: 5 visible cells make a pool of 7.
    const int pooled = std::max(1, m_iVisibleCells) + 2;
    for (int i = 0; i < pooled; ++i) {
        engine::Object& cell = world().clone(*m_cellTemplate, &object(), false);
        m_cells.emplace_back(&cell);
        m_cellIndex.push_back(-1);
    }
}

float SnapWheel::clampPosition(float position) const {
    return std::clamp(position, 0.0f, static_cast<float>(std::max(0, m_count - 1)));
}

// The centre maps to 0.5. With 5 visible cells, half is 3, so offsets of -3, 1.5 and 3 give 0,
// 0.75 and 1.
float SnapWheel::cellTime(float offset) const {
    const float half = (std::max(1, m_iVisibleCells) + 1) * 0.5f;
    return std::clamp(0.5f + offset / (2 * half), 0.0f, 1.0f);
}

// When the position no longer fits, as at 8 with 5 entries left, it snaps to 4 and reports that.
// Otherwise a running tween goes on, with its target kept in range.
void SnapWheel::setCount(int count) {
    m_count = std::max(0, count);
    const float clamped = clampPosition(m_position);
    if (clamped != m_position) {
        m_velocity = 0;
        m_tweening = false;
        m_position = clamped;
        layout(true);
        arrive(static_cast<int>(std::lround(m_position)));
        return;
    }
    if (m_tweening) m_tweenTo = clampPosition(m_tweenTo);
    layout(true);
}

void SnapWheel::jumpTo(int index) {
    m_velocity = 0;
    m_tweening = false;
    m_position = clampPosition(static_cast<float>(index));
    // Recording the index as reported keeps arrive from calling back for it.
    m_iReported = static_cast<int>(std::lround(m_position));
    layout(false);
}

void SnapWheel::scrollTo(int index) {
    m_velocity = 0;
    m_tweenFrom = m_position;
    m_tweenTo = clampPosition(static_cast<float>(index));
    m_tweenTime = 0;
    m_tweening = true;
}

void SnapWheel::refresh() {
    layout(true);
}

void SnapWheel::OnInitializePotentialDrag(engine::PointerEventData&) {
    m_velocity = 0;
    m_tweening = false;
}

void SnapWheel::OnBeginDrag(engine::PointerEventData& data) {
    // Measures from the press position, so movement made before the drag was recognised counts
    // too.
    const auto local = engine::screenToLocal(transform(), data.pressPosition);
    if (!local || m_count == 0) return;
    m_dragging = true;
    m_tweening = false;
    m_dragStartY = m_lastY = local->y;
    m_dragStartPosition = m_position;
}

void SnapWheel::OnDrag(engine::PointerEventData& data) {
    if (!m_dragging) return;
    const auto local = engine::screenToLocal(transform(), data.position);
    if (!local) return;
    // Dragging up brings the later entries in.
    const float before = m_position;
    // Computed from the drag's start, so rounding does not build up: with cells of 100, dragging
    // up 150 from entry 2 gives 3.5. The clamp allows half an entry beyond either end.
    const float wanted = m_dragStartPosition + (local->y - m_dragStartY) / m_fCellSize;
    m_position = std::clamp(wanted, -0.5f, std::max(0, m_count - 1) + 0.5f);
    const float dt = world().clock().unscaledDeltaTime();
    // Smooths the release speed over frames: an old speed of 2 and a new one of 5 give 3.2.
    if (dt > 0) m_velocity = 0.6f * m_velocity + 0.4f * (m_position - before) / dt;
    m_lastY = local->y;
    layout(false);
}

void SnapWheel::OnEndDrag(engine::PointerEventData&) {
    if (!m_dragging) return;
    m_dragging = false;
    // A faster release keeps its velocity, and LateUpdate glides on from there.
    if (std::abs(m_velocity) < kStopSpeed) settle();
}

void SnapWheel::settle() {
    m_velocity = 0;
    // Clamping comes before rounding: with 5 entries, 4.5 would otherwise round to 5.
    scrollTo(static_cast<int>(std::lround(clampPosition(m_position))));
}

void SnapWheel::arrive(int index) {
    if (index == m_iReported) return;
    m_iReported = index;
    if (m_onSelected) m_onSelected(index);
}

void SnapWheel::LateUpdate() {
    if (!m_bLaidOut) layout(true);  // entries given before the cells existed
    const float dt = world().clock().unscaledDeltaTime();
    if (dt <= 0 || m_dragging) return;
    if (m_tweening) {
        m_tweenTime += dt;
        const float t = std::min(1.0f, m_tweenTime / kScrollSeconds);
        m_position = m_tweenFrom + (m_tweenTo - m_tweenFrom) * outCubic(t);
        layout(false);
        if (t >= 1) {
            // Cleared before reporting, so the callback can start another scroll.
            m_tweening = false;
            arrive(static_cast<int>(std::lround(m_tweenTo)));
        }
        return;
    }
    if (m_velocity != 0) {
        // Raising the rate to dt makes the decay independent of the frame rate: two frames of 0.5
        // s slow it as much as one of 1 s.
        m_velocity *= std::pow(m_fDecelerationRate, dt);
        m_position += m_velocity * dt;
        const float clamped = clampPosition(m_position);
        // Running past an end stops the glide, so settle below tweens back to the end entry.
        if (clamped != m_position) m_velocity = 0;
        m_position = std::clamp(m_position, -0.5f, std::max(0, m_count - 1) + 0.5f);
        if (std::abs(m_velocity) < kStopSpeed) settle();
        layout(false);
    }
}

void SnapWheel::layout(bool refill) {
    m_bLaidOut = !m_cells.empty();
    const int pooled = static_cast<int>(m_cells.size());
    // At position 10.3 with 7 cells the range is 7 to 13. Moving on to 11 swaps entry 7 for 14 in
    // the same slot and leaves the others alone.
    const int first = static_cast<int>(std::floor(m_position)) - pooled / 2;
    for (int slot = 0; slot < pooled; ++slot) {
        // Each entry keeps one slot (index modulo the pool), so a cell is only refilled when its entry changes.
        int index = first + ((slot - first) % pooled + pooled) % pooled;
        engine::Object* cell = m_cells[slot].get();
        if (!cell) continue;
        const bool shown = index >= 0 && index < m_count;
        cell->setActive(shown);
        if (!shown) {
            // Forgetting the entry makes the cell refill when it is shown again.
            m_cellIndex[slot] = -1;
            continue;
        }
        if (refill || m_cellIndex[slot] != index) {
            m_cellIndex[slot] = index;
            if (m_fillCell) m_fillCell(index, *cell);
        }
        const float offset = index - m_position;
        cell->transform().setAnchoredPosition({0, -offset * m_fCellSize});
        if (m_placeCell) {
            m_placeCell(*cell, cellTime(offset));
        } else if (auto* animator = cell->getComponent<engine::Animator>()) {
            // Speed 0 freezes the animation, so the time given to Play acts as a pose for the
            // cell's offset.
            animator->setSpeed(0);
            animator->Play(kScrollState, -1, cellTime(offset));
        }
    }
}

}  // namespace UITools
