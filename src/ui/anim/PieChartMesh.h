#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace ui {

/// An animated pie chart drawn by an image's mesh: the chart builds its triangles itself, one 10° sector a step,
/// sweeping counter-clockwise from 0° with a scan line and a particle effect, draws a line at each segment boundary
/// and labels every segment of at least `m_fMinAngle` with its share in the sprite font. Each segment takes its colour
/// from its own band of the image's picture (0.2 high, the first at the bottom; from the centre at u = 0 to the rim
/// at u = 1).
class PieChartMesh : public engine::Component, public engine::IMeshModifier {
public:
    struct Vertex {
        glm::vec3 position{0.0f};
        glm::vec4 color{1.0f};
        glm::vec2 uv{0.0f};
    };
    static constexpr float m_delta = 10;

    static void describe(engine::Type<PieChartMesh>& type);

    /// The segments' end angles in degrees, ascending, the last repeated once more, with a colour each.
    void SetAngles(std::vector<float> angle, std::vector<glm::vec4> color);
    /// Draws one step and returns the sweep in degrees; `bFinishDrawingOneBlock` tells whether it closed a segment.
    float CreatePieChart(bool& bFinishDrawingOneBlock);
    void Finish();

    /// What content sets with the scene.
    void configure(engine::Image& image, engine::Object& label, engine::Transform* scanLine, engine::Object* particle) {
        m_image = image;
        m_templateNum = label;
        m_rtfScanLine = scanLine;
        m_goParticle = particle;
    }
    void modifyMesh(engine::UiMesh& mesh) override;
    const std::vector<Vertex>& vertices() const { return m_listUIVertex; }
    int labelCount() const { return m_iLabels; }

protected:
    void Awake() override;

private:
    glm::vec3 rim(float radians) const;
    void drawSector(float from, float to);
    void drawLine(float at);
    void showLabel(float fromDegrees, float toDegrees);

    float m_fRadius = 200;
    engine::Ref<engine::Image> m_image;
    engine::Ref<engine::Object> m_templateNum;  // An inactive label: a rectangle with a sprite-font text.
    engine::Ref<engine::Transform> m_rtfScanLine;
    engine::Ref<engine::Object> m_goParticle;
    float m_fMinAngle = 20;
    glm::vec3 m_v3ScaleSize{1.0f};

    std::vector<Vertex> m_listUIVertex;
    float m_fSita = glm::radians(10.0f);
    float m_fCurrentAngle = glm::radians(10.0f);
    float m_fEular = 10;
    std::vector<float> m_Angle;
    std::vector<glm::vec4> m_color;
    int m_iPoint = 0;
    bool m_bSlideLine = false;
    float m_fCycleRate = 1.0f / 360.0f;
    glm::vec2 m_v2Zeros{0.0f};
    float m_CurrentZValue = 0;
    int m_iLabels = 0;
};

/// The share of a circle as the chart labels it: a percentage with at most one decimal ("44.4%", "25%").
std::string pieShareText(float fraction);

}  // namespace ui
