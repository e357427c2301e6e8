/*
 * Draws one polyline as a textured strip that grows from its first point or appears whole, with
 * optional objects at its start and end. A run resets the mesh state, activates the objects and
 * starts drawTask, which hands point lists to showPoints; modifyMesh later turns the current list
 * into vertices. The mesh is built incrementally, so ResetRunLine must precede every new run. The
 * two end flags are raised before their delegates are called, because the listener reads them.
 */
#include "slot/show/CShowLineBaseMeshEffect.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace slot {

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 0.017453292f;
}  // namespace

void CShowLineBaseMeshEffect::describe(engine::Type<CShowLineBaseMeshEffect>& type) {
    type.field("m_fMoveX", &CShowLineBaseMeshEffect::m_fMoveX)
        .field("m_fWaitForSecond", &CShowLineBaseMeshEffect::m_fWaitForSecond)
        .field("m_fLineWidth", &CShowLineBaseMeshEffect::m_fLineWidth)
        .field("m_fDelayShow", &CShowLineBaseMeshEffect::m_fDelayShow);
}

void CShowLineBaseMeshEffect::init() {
    if (!m_image) {
        m_image = object().getComponent<engine::Image>();
        if (engine::Image* image = m_image.get()) {
            image->setRaycastTarget(false);
            if (m_sprite) image->setSprite(m_sprite);
        }
    }
    // Only the first and last x decide the direction, and equal x counts as rightward. From 300 to
    // 0 the step 5 becomes -5, and a point is passed once its x is More than the head's. Taking
    // the absolute value first lets init run again without flipping the sign.
    const bool leftward = m_v3Destination.size() >= 2 && m_v3Destination.front().x - m_v3Destination.back().x > 0;
    m_eJudgmentFloatTypeComparison = leftward ? EJudgmentFloatType::More : EJudgmentFloatType::Less;
    m_fMoveX = leftward ? -std::abs(m_fMoveX) : std::abs(m_fMoveX);
    ResetRunLine();
}

void CShowLineBaseMeshEffect::setSprite(std::shared_ptr<engine::gfx::Sprite> _sprite) {
    m_sprite = std::move(_sprite);
    if (!m_sprite) return;
    const engine::gfx::Rect uv = m_sprite->uv();
    // Sorted so that the orientation of the rectangle does not matter; for y, "lower" holds the
    // larger value. A null sprite returns earlier and keeps the previous coordinates.
    m_fUvLowerX = std::min(uv.min.x, uv.max.x);
    m_fUvUpperX = std::max(uv.min.x, uv.max.x);
    m_fUvLowerY = std::max(uv.min.y, uv.max.y);
    m_fUvUpperY = std::min(uv.min.y, uv.max.y);
    if (engine::Image* image = m_image.get()) image->setSprite(m_sprite);
}

void CShowLineBaseMeshEffect::setLineStart(const engine::Template* _template, engine::Object* parent) {
    setDecoration(m_LineStartSceneObject, _template, parent);
}

void CShowLineBaseMeshEffect::setLineEnd(const engine::Template* _template, engine::Object* parent) {
    setDecoration(m_LineEndSceneObject, _template, parent);
}

void CShowLineBaseMeshEffect::setDecoration(engine::Ref<engine::Object>& held, const engine::Template* _template,
                                            engine::Object* parent) {
    // An end piece is made once; a second call keeps the one already held.
    if (!_template || held) return;
    engine::Object& deco = world().instantiate(*_template, nullptr);
    engine::placeUnder(deco, parent, engine::KeepPlace{});
    deco.setActive(false);
    deco.setName(object().name() + " " + deco.name());
    held = &deco;
}

// The lists and both counters describe the same partly built mesh and must be cleared together, or
// new triangles would index old vertices.
void CShowLineBaseMeshEffect::ResetRunLine() {
    m_iListTriangles.clear();
    m_v3ListVertices.clear();
    m_v3ListUv.clear();
    m_iDestinationPosition = 0;
    m_iVerticesPosition = 0;
}

void CShowLineBaseMeshEffect::setActive(bool flag) {
    // Raised for hiding as well: deactivation stops a draw before it can raise the flag itself,
    // and the run methods refuse to start while it is down.
    m_bLineShowEnd = true;
    object().setActive(flag);
    if (engine::Object* start = m_LineStartSceneObject.get()) start->setActive(flag);
    if (engine::Object* end = m_LineEndSceneObject.get()) end->setActive(flag);
    if (engine::Image* image = m_image.get()) {
        glm::vec4 c = image->color();
        image->setColor({c.r, c.g, c.b, 1});
    }
}

void CShowLineBaseMeshEffect::setLineStartAndEndActiveFale() {
    if (engine::Object* start = m_LineStartSceneObject.get()) start->setActive(false);
    if (engine::Object* end = m_LineEndSceneObject.get()) end->setActive(false);
}

void CShowLineBaseMeshEffect::runDestroy() {
    if (engine::Object* start = m_LineStartSceneObject.get()) world().destroy(*start);
    if (engine::Object* end = m_LineEndSceneObject.get()) world().destroy(*end);
    world().destroy(object());
}

void CShowLineBaseMeshEffect::runShowAnimation() {
    if (!m_bLineShowEnd) return;
    ResetRunLine();
    // Must come before the task starts, since setActive raises m_bLineShowEnd and drawTask lowers
    // it. It also restores the alpha a fade has used up.
    setActive(true);
    m_draw = startTask(drawTask(true));
}

void CShowLineBaseMeshEffect::runShowResult() {
    if (!m_bLineShowEnd) return;
    ResetRunLine();
    setActive(true);
    m_draw = startTask(drawTask(false));
}

void CShowLineBaseMeshEffect::FadeOut(int _iCount, float _fAlpha, float _fDelay) {
    if (!object().activeInHierarchy()) return;
    m_bFadeOutEnd = false;
    m_fade = startTask(fadeTask(_iCount, _fAlpha, _fDelay));
}

// Differences under one unit count as Equal: 100 against 100.5 gives 0, while 100 against 105
// gives -5 and Less.
EJudgmentFloatType CShowLineBaseMeshEffect::judge(float a, float b) {
    const int d = static_cast<int>(a - b);  // Truncated toward zero.
    return d > 0 ? EJudgmentFloatType::More : d < 0 ? EJudgmentFloatType::Less : EJudgmentFloatType::Equal;
}

// Searches the segments from the last back and interpolates: between (0, 0) and (100, 50), x = 20
// gives 10. An x within one unit of a segment's end takes that end's y, which covers a head
// slightly past the last point. An x outside the line gives 0.
float CShowLineBaseMeshEffect::lineY(const std::vector<CLineData>& data, float x) {
    for (size_t a = data.size(); a-- > 1;) {
        const glm::vec3 p = data[a].v3, q = data[a - 1].v3;
        if (static_cast<int>(p.x - x) == 0) return p.y;
        if ((x > q.x && x < p.x) || (x < q.x && x > p.x)) return q.y + (p.y - q.y) * (x - q.x) / (p.x - q.x);
    }
    return 0;
}

// Each point carries the angle and sideways offset of the segment that leads to it, so the first
// point has none and borrows those of the second. With w = 8 a level rightward segment gives fX =
// 0 and fY = 8.
std::vector<CLineData> CShowLineBaseMeshEffect::pointData(const std::vector<glm::vec3>& points, float w) {
    std::vector<CLineData> data;
    for (size_t i = 0; i < points.size(); ++i) {
        CLineData d;
        d.v3 = points[i];
        if (i > 0) {
            d.fDegree = std::atan2(points[i].y - points[i - 1].y, points[i].x - points[i - 1].x) * kRadToDeg;
            d.fX = w * std::sin(d.fDegree * kDegToRad);
            d.fY = w * std::cos(d.fDegree * kDegToRad);
        }
        data.push_back(d);
    }
    return data;
}

glm::vec3 CShowLineBaseMeshEffect::side(const CLineData& p, const CLineData& offset, EVerticesType type) {
    if (type == EVerticesType::Down) return {p.v3.x + offset.fX, p.v3.y - offset.fY, 0};
    return {p.v3.x - offset.fX, p.v3.y + offset.fY, 0};
}

// Intersects the shifted edges of the segments before and after point i, so i needs a neighbour on
// both sides. For (0, 0), (100, 0), (100, 100) and w = 8, the Down edges y = -8 and x = 108 meet
// at (108, -8). Nearly straight joints return early, as their edges hardly differ in direction.
glm::vec3 CShowLineBaseMeshEffect::joint(const std::vector<CLineData>& d, int i, EVerticesType type) const {
    const glm::vec3 a1 = side(d[i - 1], d[i], type), a2 = side(d[i], d[i], type);
    const glm::vec3 b1 = side(d[i], d[i + 1], type), b2 = side(d[i + 1], d[i + 1], type);
    if (static_cast<int>((a2.x - b1.x) * 100) == 0 && static_cast<int>((a2.y - b1.y) * 100) == 0) return a2;
    const float dx1 = a2.x - a1.x, dy1 = a2.y - a1.y, ex = b1.x - b2.x, ey = b1.y - b2.y;
    const float den = dy1 * ex - dx1 * ey;
    if (den == 0) return a2;  // Doubling back on itself: no mitre point, the strip ends square there.
    const float x = (a1.x * dy1 * ex + (b1.y - a1.y) * dx1 * ex - b1.x * dx1 * ey) / den;
    const float y = (a1.y * dx1 * ey + (b1.x - a1.x) * dy1 * ey - b1.y * dy1 * ex) / (dx1 * ey - dy1 * ex);
    return {x, y, 0};
}

void CShowLineBaseMeshEffect::buildMesh(const std::vector<CLineData>& d) {
    const int c = static_cast<int>(d.size());
    if (c < 2) return;
    // No new point, only a moved head: the last pair follows it. The corner before it stays valid
    // because the segment's direction is unchanged.
    if (c == m_iDestinationPosition) {
        if (static_cast<int>(m_v3ListVertices.size()) >= 2 * c) {
            m_v3ListVertices[2 * (c - 1)] = side(d[c - 1], d[c - 1], EVerticesType::Down);
            m_v3ListVertices[2 * (c - 1) + 1] = side(d[c - 1], d[c - 1], EVerticesType::UP);
        }
        return;
    }
    for (int a = m_iDestinationPosition; a < c; ++a) {
        if (a == 0) {
            m_v3ListVertices.push_back(side(d[0], d[1], EVerticesType::Down));
            m_v3ListVertices.push_back(side(d[0], d[1], EVerticesType::UP));
        } else if (a < c - 1) {
            m_v3ListVertices.push_back(joint(d, a, EVerticesType::Down));
            m_v3ListVertices.push_back(joint(d, a, EVerticesType::UP));
        } else {
            // The previous pair was a square end while it was the head; now that a segment leaves
            // it, it becomes a mitred corner.
            if (c >= 3 && static_cast<int>(m_v3ListVertices.size()) >= 2 * a) {
                m_v3ListVertices[2 * (a - 1)] = joint(d, a - 1, EVerticesType::Down);
                m_v3ListVertices[2 * (a - 1) + 1] = joint(d, a - 1, EVerticesType::UP);
            }
            m_v3ListVertices.push_back(side(d[a], d[a], EVerticesType::Down));
            m_v3ListVertices.push_back(side(d[a], d[a], EVerticesType::UP));
        }
        if (a >= 1) {
            for (const int r : m_iArrRule) m_iListTriangles.push_back(r + m_iVerticesPosition);
            // Neighbouring segments share a pair of vertices, so three points give six vertices
            // and index bases 0 and 2.
            m_iVerticesPosition += 2;
        }
    }
    m_iDestinationPosition = c;
    m_v3ListUv.clear();
    // Texture is spread by point count, not by length: three points over 0 to 1 get 0, 0.5 and 1.
    // The whole list is redone because each added point changes the step.
    const float step = (m_fUvUpperX - m_fUvLowerX) / float(c - 1);
    for (int k = 0; k < c; ++k) {
        const float u = m_fUvLowerX + step * float(k);
        m_v3ListUv.emplace_back(u, m_fUvUpperY);
        m_v3ListUv.emplace_back(u, m_fUvLowerY);
    }
}

void CShowLineBaseMeshEffect::modifyMesh(engine::UiMesh& mesh) {
    buildMesh(m_ListLineData);
    mesh.clear();
    const glm::vec4 color = m_image ? m_image->color() : glm::vec4(1);
    for (size_t i = 0; i < m_v3ListVertices.size() && i < m_v3ListUv.size(); ++i)
        mesh.addVertex({m_v3ListVertices[i].x, m_v3ListVertices[i].y}, m_v3ListUv[i], color);
    for (size_t i = 0; i + 2 < m_iListTriangles.size(); i += 3)
        mesh.addTriangle(m_iListTriangles[i], m_iListTriangles[i + 1], m_iListTriangles[i + 2]);
}

void CShowLineBaseMeshEffect::showPoints(std::vector<CLineData> points) {
    m_ListLineData = std::move(points);
    if (engine::Image* image = m_image.get()) image->setVerticesDirty();
}

engine::Task CShowLineBaseMeshEffect::drawTask(bool animated) {
    m_bLineShowEnd = false;
    m_ListLineData.clear();
    // A copy, so that a new destination set during a wait cannot change the line being drawn.
    const std::vector<glm::vec3> points = m_v3Destination;
    const int m = static_cast<int>(points.size());
    if (m >= 2) {
        if (m_fDelayShow > 0) {
            // The run method has just activated the end pieces, so they are hidden again for the
            // delay.
            setLineStartAndEndActiveFale();
            showPoints({});
            co_await engine::seconds(m_fDelayShow);
            if (engine::Object* start = m_LineStartSceneObject.get()) start->setActive(true);
            if (engine::Object* end = m_LineEndSceneObject.get()) end->setActive(true);
        }
        const std::vector<CLineData> data = pointData(points, m_fLineWidth);
        if (animated) {
            const auto turn = [](engine::Object* deco, float degrees) {
                if (!deco) return;
                glm::vec3 e = deco->transform().localEulerAngles();
                deco->transform().setLocalEulerAngles({e.x, e.y, degrees});
            };
            std::vector<CLineData> grown{data[0]};
            glm::vec3 head = points[0];
            if (engine::Object* start = m_LineStartSceneObject.get()) {
                start->setActive(true);
                // Points are written as local positions, so the piece's parent has to share the
                // line's coordinate space.
                start->transform().setLocalPosition(points[0]);
                turn(start, data[1].fDegree);
            }
            for (int i = 1; i < m; ++i) {
                const float target = points[i].x;
                grown.push_back(data[i]);
                engine::Object* end = m_LineEndSceneObject.get();
                if (end) {
                    end->setActive(true);
                    turn(end, data[i].fDegree);
                }
                // The head keeps its overshoot past a corner: with the corner at 100 and the head
                // at 105, the difference is -5 and the new segment first shows a frame at 105.
                if (static_cast<int>(points[i - 1].x - head.x) < 0) {
                    head.y = lineY(data, head.x);
                    grown.back().v3 = head;
                    showPoints(grown);
                    co_await engine::seconds(m_fWaitForSecond);
                }
                // The head advances by x alone, so steep segments grow faster. 100 units at step 5
                // and 0.03 s take 20 frames, about 0.6 s. The step must not be 0, or the target is
                // never passed.
                for (;;) {
                    head.x += m_fMoveX;
                    if (judge(target, head.x) == m_eJudgmentFloatTypeComparison) {
                        grown.back().v3 = points[i];
                        break;
                    }
                    head.y = lineY(data, head.x);
                    grown.back().v3 = head;
                    // Fetched anew on each pass, as the object may have been destroyed during the
                    // wait.
                    if (engine::Object* e = m_LineEndSceneObject.get()) e->transform().setLocalPosition(head);
                    showPoints(grown);
                    co_await engine::seconds(m_fWaitForSecond);
                }
            }
            if (engine::Object* end = m_LineEndSceneObject.get()) end->transform().setLocalPosition(points[m - 1]);
            showPoints(grown);
        } else {
            showPoints(data);
        }
    }
    m_bLineShowEnd = true;
    if (m_DelegateShowLineEnd) m_DelegateShowLineEnd();
}

// Each step lowers alpha and then waits: count 4, alpha 0.25 and delay 0.1 reach 0 at the fourth
// step and hide the line after 0.4 s.
engine::Task CShowLineBaseMeshEffect::fadeTask(int count, float alpha, float delay) {
    for (int i = 0; i < count; ++i) {
        if (engine::Image* image = m_image.get()) {
            glm::vec4 c = image->color();
            image->setColor({c.r, c.g, c.b, c.a - alpha});
        }
        co_await engine::seconds(delay);
    }
    setActive(false);  // Ends this task once the step returns.
    m_bFadeOutEnd = true;
    if (m_DelegateFadeOutEnd) m_DelegateFadeOutEnd();
}

}  // namespace slot
