/*
 * Steps a small state machine once a frame to draw a pie chart and then spin it. InitPieChartData
 * hands the mesh its segments and moves the status to CREATE; Update then alternates drawing with
 * short waits, waits once more when the circle is whole, records the rotation's start and end
 * times and turns the transform until STOP. m_fTime serves both the drawing steps and the waits,
 * so it is zeroed before a wait begins.
 */
#include "ui/anim/PieChartController.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace ui {

void PieChartController::describe(engine::Type<PieChartController>& type) {
    type.field("m_PieChartMesh", &PieChartController::m_PieChartMesh)
        .field("m_rtfPieChartMesh", &PieChartController::m_rtfPieChartMesh)
        .field("m_fWaittingTime", &PieChartController::m_fWaittingTime)
        .field("m_fWaittingTime_1s", &PieChartController::m_fWaittingTime_1s)
        .field("m_fDuration", &PieChartController::m_fDuration)
        .field("m_fStartEularAngle", &PieChartController::m_fStartEularAngle)
        .field("m_fEndEularAngle", &PieChartController::m_fEndEularAngle);
}

void PieChartController::InitPieChartData() {
    if (PieChartMesh* chart = m_PieChartMesh.get()) {
        // The end angles give segments of 160, 115, 73, 6, 4 and 2 degrees; the repeated 360 adds
        // no width.
        chart->SetAngles({160, 275, 348, 354, 358, 360, 360}, {{1, 0.92f, 0.016f, 1},
                                                               {0.5f, 0.5f, 0.5f, 1},
                                                               {1, 0, 0, 1},
                                                               {0, 1, 0, 1},
                                                               {1, 0, 1, 1},
                                                               {1, 0.5f, 0, 1},
                                                               {0, 0, 1, 1}});
    }
    m_ePieChartStatus = ePieChartStatus::CREATE;
}

void PieChartController::Update() {
    const float dt = world().clock().deltaTime();
    const float now = world().clock().time();
    switch (m_ePieChartStatus) {
        case ePieChartStatus::CREATE: {
            PieChartMesh* chart = m_PieChartMesh.get();
            if (!m_bDrawPieChart || !chart) break;
            m_fTime += dt;
            if (m_fTime <= kStepSeconds) break;
            // Taking off one step instead of zeroing keeps the remainder: 0.07 s draws one sector
            // and leaves 0.02 s towards the next. However long the frame, at most one sector is
            // drawn.
            m_fTime -= kStepSeconds;
            bool closed = false;
            // The value returned is the end of the next sector, so a full circle reads 360 + 10 =
            // 370. The last sector also closes a segment, which is why this test comes before the
            // one for closed.
            if (chart->CreatePieChart(closed) >= kFullSweep) {
                m_fTime = 0;
                m_bDrawPieChart = false;
                chart->Finish();
                m_ePieChartStatus = ePieChartStatus::WAIT_FOR_2SEC;
            } else if (closed) {
                m_fTime = 0;
                m_ePieChartStatus = ePieChartStatus::WAIT_FOR_1SEC;
            }
            break;
        }
        case ePieChartStatus::WAIT_FOR_1SEC:
            // The waited time stays in hand: drawing then catches up one step a frame.
            m_fTime += dt;
            if (m_fTime >= m_fWaittingTime_1s) m_ePieChartStatus = ePieChartStatus::CREATE;
            break;
        case ePieChartStatus::WAIT_FOR_2SEC:
            m_fTime += dt;
            if (m_fTime >= m_fWaittingTime) m_ePieChartStatus = ePieChartStatus::INIT_ROTATE;
            break;
        case ePieChartStatus::INIT_ROTATE:
            m_fStartTime = now;
            m_fEndTime = now + m_fDuration;
            m_ePieChartStatus = ePieChartStatus::ROTATE;
            break;
        case ePieChartStatus::ROTATE: {
            const float span = m_fEndTime - m_fStartTime;
            // A duration of zero gives f = 1 instead of a division by zero, and the clamp keeps a
            // late frame from turning past the end.
            const float f = span > 0 ? std::clamp((now - m_fStartTime) / span, 0.0f, 1.0f) : 1.0f;
            // Cubic ease-out: f = 0.5 gives 1 - 0.125 = 0.875, so half the time covers 2520 of the
            // default 2880 degrees.
            const float eased = (f - 1) * (f - 1) * (f - 1) + 1;
            m_v3CurrentEularAngle = m_fStartEularAngle + (m_fEndEularAngle - m_fStartEularAngle) * eased;
            if (engine::Transform* t = m_rtfPieChartMesh.get()) t->setLocalEulerAngles(m_v3CurrentEularAngle);
            // Tested after the angle is set, so the last frame lands on the end angle.
            if (now >= m_fEndTime) m_ePieChartStatus = ePieChartStatus::STOP;
            break;
        }
        case ePieChartStatus::STOP:
        case ePieChartStatus::HIDE:
            break;
    }
}

}  // namespace ui
