#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "ui/anim/PieChartMesh.h"

namespace ui {

/// Drives a pie chart: a sector every 0.05 s, a pause after each segment, and once the circle is whole a wait and
/// eight turns with an ease-out that end where they began.
class PieChartController : public engine::Component {
public:
    enum class ePieChartStatus { CREATE, INIT_ROTATE, ROTATE, STOP, HIDE, WAIT_FOR_1SEC, WAIT_FOR_2SEC };
    static void describe(engine::Type<PieChartController>& type);

    void InitPieChartData();
    void configure(PieChartMesh& chart, engine::Transform& turned) {
        m_PieChartMesh = chart;
        m_rtfPieChartMesh = turned;
    }
    ePieChartStatus status() const { return m_ePieChartStatus; }

protected:
    void Start() override { InitPieChartData(); }
    void Update() override;

private:
    static constexpr float kStepSeconds = 0.05f;
    static constexpr float kFullSweep = 370;

    engine::Ref<PieChartMesh> m_PieChartMesh;
    engine::Ref<engine::Transform> m_rtfPieChartMesh;
    float m_fWaittingTime = 2;
    float m_fWaittingTime_1s = 0.2f;
    float m_fTime = 0;
    bool m_bDrawPieChart = true;
    float m_fStartTime = 0, m_fEndTime = 0;
    float m_fDuration = 10;
    glm::vec3 m_fStartEularAngle{0.0f};
    glm::vec3 m_fEndEularAngle{0, 0, 2880};
    glm::vec3 m_v3CurrentEularAngle{0.0f};
    ePieChartStatus m_ePieChartStatus = ePieChartStatus::STOP;
};

}  // namespace ui
