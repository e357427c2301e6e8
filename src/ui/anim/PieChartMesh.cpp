/*
 * Builds a pie chart as a growing list of loose triangles and copies it into an image's mesh.
 * SetAngles supplies the segment ends; repeated CreatePieChart calls then append a sector each
 * and, where a segment ends, a boundary line and perhaps a label. modifyMesh replaces the image's
 * own mesh with the list. The sweep is held twice, m_fEular in degrees and m_fCurrentAngle in
 * radians, and the two must advance together.
 */
#include "ui/anim/PieChartMesh.h"

#include <cmath>

#include "base/NumberFormat.h"

#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace ui {

namespace {
constexpr float kLineWidthDegrees = 0.2f;
constexpr float kBandHeight = 0.2f;
// The inset keeps a sector's edges 0.01 inside its band, so that sampling does not pick up a
// neighbouring segment's colour: band 1 is read from 0.21 to 0.39.
constexpr float kBandInset = 0.01f;
constexpr float kBandSpan = 0.18f;
const glm::vec4 kLineColor{0, 0, 1, 1};
}  // namespace

std::string pieShareText(float fraction) {
    return base::formatNumber(fraction, "##.#%");
}

void PieChartMesh::describe(engine::Type<PieChartMesh>& type) {
    type.field("m_fRadius", &PieChartMesh::m_fRadius)
        .field("m_image", &PieChartMesh::m_image)
        .field("m_templateNum", &PieChartMesh::m_templateNum)
        .field("m_rtfScanLine", &PieChartMesh::m_rtfScanLine)
        .field("m_goParticle", &PieChartMesh::m_goParticle)
        .field("m_fMinAngle", &PieChartMesh::m_fMinAngle)
        .field("m_v3ScaleSize", &PieChartMesh::m_v3ScaleSize);
}

void PieChartMesh::Awake() {
    if (engine::Object* particle = m_goParticle.get()) particle->setActive(false);
}

void PieChartMesh::SetAngles(std::vector<float> angle, std::vector<glm::vec4> color) {
    m_Angle = std::move(angle);
    m_color = std::move(color);
    m_iPoint = 0;
    if (engine::Object* particle = m_goParticle.get()) particle->setActive(true);
}

void PieChartMesh::Finish() {
    if (engine::Object* particle = m_goParticle.get()) particle->setActive(false);
}

glm::vec3 PieChartMesh::rim(float radians) const {
    return {m_fRadius * std::cos(radians), m_fRadius * std::sin(radians), m_CurrentZValue};
}

float PieChartMesh::CreatePieChart(bool& bFinishDrawingOneBlock) {
    bFinishDrawingOneBlock = false;
    float width = m_fSita, overshoot = 0;
    if (!m_Angle.empty()) {
        const size_t segment = std::min(size_t(m_iPoint), m_Angle.size() - 1);
        const float end = m_Angle[segment];
        if (m_fEular >= end) {
            overshoot = m_fEular - end;
            // The sector is cut back to the boundary. For an end of 275 reached at 280 the
            // overshoot is 5, so the sector covers 270 to 275.
            m_fCurrentAngle -= glm::radians(overshoot);
            width -= glm::radians(overshoot);
            showLabel(segment == 0 ? 0.0f : m_Angle[segment - 1], end);
            bFinishDrawingOneBlock = true;
        }
    }
    drawSector(m_fCurrentAngle - width, m_fCurrentAngle);
    if (bFinishDrawingOneBlock) {
        drawLine(m_fCurrentAngle);
        // Raised only after drawing, since drawSector picks the colour band from this index.
        ++m_iPoint;
    }
    m_bSlideLine = bFinishDrawingOneBlock;
    m_fCurrentAngle += m_fSita;
    // Both angles go on from the boundary: after the cut at 275, m_fCurrentAngle becomes 275 + 10
    // and m_fEular 280 + 10 - 5, both 285.
    m_fEular += m_delta - overshoot;
    if (engine::Image* image = m_image.get()) image->setVerticesDirty();
    return m_fEular;
}

void PieChartMesh::drawSector(float from, float to) {
    if (engine::Transform* scan = m_rtfScanLine.get()) scan->setLocalEulerAngles({0, 0, m_fEular});
    // The sixth segment, index 5, starts at 1.01, which modifyMesh wraps to 0.01, so it shares the
    // first band.
    const float e = float(m_iPoint) * kBandHeight + kBandInset;
    const glm::vec4 white(1.0f);
    m_listUIVertex.push_back({rim(to), white, {1, e + kBandSpan}});
    m_listUIVertex.push_back({rim(from), white, {1, e}});
    m_listUIVertex.push_back({{0, 0, m_CurrentZValue}, white, {0, e}});
}

void PieChartMesh::drawLine(float at) {
    glm::vec3 p1 = rim(at), p2 = rim(at - glm::radians(kLineWidthDegrees));
    const float w = glm::length(p1 - p2);
    const float side = at - glm::radians(90.0f);
    // q lies one line width from the centre, at a right angle to the boundary, which makes the
    // line a strip of even width, about 0.7 for a radius of 200, instead of a wedge.
    glm::vec3 centre(0, 0, m_CurrentZValue), q(w * std::cos(side), w * std::sin(side), m_CurrentZValue);
    for (glm::vec3* p : {&p1, &p2, &centre, &q}) p->z = m_CurrentZValue + 0.1f;
    // modifyMesh drops z, so the order in the list decides what is on top. The strip lies on the
    // clockwise side of the boundary, over the sector just added, where the next sector does not
    // cover it.
    for (const glm::vec3& p : {p1, p2, centre, centre, p2, q}) m_listUIVertex.push_back({p, kLineColor, m_v2Zeros});
}

void PieChartMesh::showLabel(float fromDegrees, float toDegrees) {
    if (toDegrees - fromDegrees < m_fMinAngle) return;
    engine::Object* label = m_templateNum.get();
    if (!label) return;
    engine::Object& copy = world().clone(*label, &object(), false);
    copy.setActive(true);
    engine::Transform& t = copy.transform();
    // A segment from 0 to 160 gets its label at 80 degrees, half way out to the rim, with the
    // share 160 / 360, shown as 44.4%.
    const float middle = (fromDegrees + toDegrees) / 2;
    t.setLocalScale(m_v3ScaleSize);
    t.setLocalEulerAngles({0, 0, middle});
    t.setLocalPosition(
        {m_fRadius / 2 * std::cos(glm::radians(middle)), m_fRadius / 2 * std::sin(glm::radians(middle)), 0});
    if (auto* text = copy.getComponent<UITools::UIModifiedCharGenerator>())
        text->ShowWords(pieShareText((toDegrees - fromDegrees) * m_fCycleRate));
    ++m_iLabels;
}

void PieChartMesh::modifyMesh(engine::UiMesh& mesh) {
    mesh.clear();
    // Texture coordinates run over the picture; the picture is a rectangle of its atlas page. Bands above the top
    // repeat from the bottom, as a repeating texture would.
    engine::gfx::Rect uv{{0, 0}, {1, 1}};
    if (engine::Image* image = m_image.get(); image && image->sprite()) uv = image->sprite()->uv();
    // Written as i + 2 < size because size - 2 would wrap round on an empty list.
    for (size_t i = 0; i + 2 < m_listUIVertex.size(); i += 3) {
        const auto first = uint32_t(mesh.vertices.size());
        for (size_t k = 0; k < 3; ++k) {
            const Vertex& v = m_listUIVertex[i + k];
            const glm::vec2 local(v.uv.x, v.uv.y - std::floor(v.uv.y));
            mesh.addVertex(glm::vec2(v.position), uv.min + local * uv.size(), v.color);
        }
        mesh.addTriangle(first, first + 1, first + 2);
    }
}

}  // namespace ui
