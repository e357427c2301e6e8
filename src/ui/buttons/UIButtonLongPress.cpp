/*
 * Times a press frame by frame: pointer down starts the clock, `Update` advances it and reports
 * progress, and reaching the hold time or a release stops it.
 */
#include "ui/buttons/UIButtonLongPress.h"

#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace ui {

void UIButtonLongPress::describe(engine::Type<UIButtonLongPress>& type) {
    type.field("m_fHoldTime", &UIButtonLongPress::m_fHoldTime)
        .field("m_onLongPress", &UIButtonLongPress::m_onLongPress)
        .field("m_onCancelLongPress", &UIButtonLongPress::m_onCancelLongPress)
        .field("m_onTimingStrat", &UIButtonLongPress::m_onTimingStrat)
        .field("m_onTimingEnd", &UIButtonLongPress::m_onTimingEnd)
        .field("m_onTiming", &UIButtonLongPress::m_onTiming);
}

void UIButtonLongPress::OnPointerDown(engine::PointerEventData&) {
    m_fExecutionTime = 0;
    m_bTiming = true;
    m_onTimingStrat.invoke(*this);
}

void UIButtonLongPress::Update() {
    if (!m_bTiming) return;
    m_fExecutionTime += world().clock().deltaTime();
    if (m_fExecutionTime < m_fHoldTime) {
        // With a hold time of 2, 0.5 seconds held reports 0.25. A hold time of 0 fails the test
        // above, so it never becomes a divisor.
        m_onTiming.invoke(*this, m_fExecutionTime / m_fHoldTime);
        return;
    }
    m_onTiming.invoke(*this, 1.0f);
    m_onLongPress.invoke(*this);
    // Comes before the reset, because the end event passes on the seconds held.
    stopTiming();
    m_fExecutionTime = 0;
}

void UIButtonLongPress::stopTiming() {
    m_bTiming = false;
    m_onTimingEnd.invoke(*this, m_fExecutionTime);
}

void UIButtonLongPress::release() {
    // After a completed long press the timing is already off, so the end event is not raised a
    // second time.
    if (m_bTiming) stopTiming();
    m_onCancelLongPress.invoke(*this);
}

}  // namespace ui
