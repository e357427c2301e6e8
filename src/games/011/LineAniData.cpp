#include "games/011/LineAniData.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace GameService011 {

namespace {

using Set = LineShapes::Set;

// The first set as the machine's first pictures draw it: from the left badge (x = −451) level to the first reel
// where the line turns, through the turning cells at the reel centres, to the right badge (x = 452).
const Set kFirst{{
    {{-451, 26.4f, 0}, {452, 26.4f, 0}},
    {{-451, 235, 0}, {452, 235, 0}},
    {{-451, -191.6f, 0}, {452, -191.6f, 0}},
    {{-451, 218, 0}, {-353, 218, 0}, {-1, -139, 0}, {351, 218, 0}, {452, 218, 0}},
    {{-451, -176, 0}, {-353, -176, 0}, {-1, 166, 0}, {351, -176, 0}, {452, -176, 0}},
    {{-451, 143, 0}, {-353, 143, 0}, {-177, 26.4f, 0}, {-1, 143, 0}, {175, 26.4f, 0}, {351, 143, 0}, {452, 143, 0}},
    {{-451, -98, 0}, {-353, -98, 0}, {-177, 26.4f, 0}, {-1, -98, 0}, {175, 26.4f, 0}, {351, -98, 0}, {452, -98, 0}},
    {{-451, 186, 0}, {-177, 186, 0}, {175, -144, 0}, {452, -144, 0}},
    {{-451, -144, 0}, {-177, -144, 0}, {175, 186, 0}, {452, 186, 0}},
    {{-451, 157, 0}, {-177, 157, 0}, {-1, -139, 0}, {175, 157, 0}, {452, 157, 0}},
    {{-451, -113, 0}, {-177, -113, 0}, {-1, 166, 0}, {175, -113, 0}, {452, -113, 0}},
    {{-451, 52.6f, 0},
     {-353, 52.6f, 0},
     {-177, 186, 0},
     {-1, 52.6f, 0},
     {175, 186, 0},
     {351, 52.6f, 0},
     {452, 52.6f, 0}},
    {{-451, -9, 0}, {-353, -9, 0}, {-177, -139, 0}, {-1, -9, 0}, {175, -139, 0}, {351, -9, 0}, {452, -9, 0}},
    {{-451, 75.5f, 0}, {-353, 75.5f, 0}, {-177, 186, 0}, {175, 186, 0}, {351, 75.5f, 0}, {452, 75.5f, 0}},
    {{-451, -29, 0}, {-353, -29, 0}, {-177, -139, 0}, {175, -139, 0}, {351, -29, 0}, {452, -29, 0}},
}};

/// A set fitted to other pictures: heights mapped by `scale` and `shift`, ends at `left` and `right`.
Set fitted(float scale, float shift, float left, float right) {
    Set out = kFirst;
    for (auto& line : out) {
        for (glm::vec3& p : line) p.y = p.y * scale + shift;
        line.front().x = left;
        line.back().x = right;
    }
    return out;
}

Set second() {
    // The second machine's frame is narrower on the right; eight of its lines are drawn from the right end.
    Set out = fitted(1, 0, -451, 448);
    for (const int line : {1, 2, 5, 6, 7, 8, 11, 12}) {
        auto& points = out[size_t(line)];
        points.front().x = -442;
        points.back().x = 456;
        std::reverse(points.begin(), points.end());
    }
    out[1] = {{456, 214, 0}, {-442, 214, 0}};
    return out;
}

Set fourth() {
    // Taller rows and ends drawn inward; the top line dips under the frame's crest.
    Set out = fitted(1.1f, 12, -445, 445);
    out[0].front().x = -451;
    out[0].back().x = 452;
    out[1] = {{-451, 245, 0}, {-370, 180, 0}, {370, 180, 0}, {452, 245, 0}};
    return out;
}

}  // namespace

const Set LineShapes::m_11_VecAryLinePos = kFirst;
const Set LineShapes::m_33_VecAryLinePos = second();
// Heights only: line 0 at 36, line 3 from 231.
const Set LineShapes::m_52_VecAryLinePos = fitted(195.f / 191.6f, 36 - 26.4f * 195.f / 191.6f, -451, 452);
const Set LineShapes::m_76_VecAryLinePos = fourth();

const Set& LineShapes::set(int index) {
    switch (index) {
        case 1:
            return m_33_VecAryLinePos;
        case 2:
            return m_52_VecAryLinePos;
        case 3:
            return m_76_VecAryLinePos;
        default:
            return m_11_VecAryLinePos;
    }
}

void LineAniData::describe(engine::Type<LineAniData>& type) {
    type.base<GameCommon::LineLayer>().field("m_iData", &LineAniData::m_iData);
}

void LineAniData::Awake() {
    LineLayer::Awake();
    transform().setLocalPosition({0, 0, 0});
    transform().setLocalScale({1, 1, 1});
    m_iLineCount = int(LineShapes::set(m_iData).size());
    if (m_iLineCount == 0) m_bShowLine = false;
}

void LineAniData::AddLine() {
    if (m_bAdded) return;
    m_bAdded = true;
    const Set& shapes = LineShapes::set(m_iData);
    setLines(std::vector<std::vector<glm::vec3>>(shapes.begin(), shapes.end()), m_iLineCount);
}

void LineAniData::showLine(int line) {
    if (!m_bShowLine || line < 0 || line >= m_iLineCount) return;
    LineLayer::showLine(line);
}

}  // namespace GameService011
