/*
 * Turns the paying runs of a line into marks on the plate and into pictures over it. `LineCheck`
 * has the rules find the runs, then records them on the plate and marks their cells. `LineShower`
 * places a copy of a template for a run and keeps it until `Hide`. Both depend on the line
 * numbering set by `lineRule`.
 */
#include "games/016/LineShower.h"

#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "games/016/DollPlate.h"
#include "games/016/SpriteGroup.h"

namespace GameService016 {

namespace {

// Both are negative: a higher column lies further left and a higher row further down.
constexpr float MAX_UNIT_WIDTH = -101;
constexpr float MAX_UNIT_HEIGHT = -83;

}  // namespace

void LineCheckRule::describe(engine::Type<LineCheckRule>&) {}

void LineCheckRule::SetRule() {
    m_LineRule = lineRule();
}

void LineCheck::describe(engine::Type<LineCheck>& type) {
    type.field("m_iBet", &LineCheck::m_iBet).field("m_iLineBet", &LineCheck::m_iLineBet);
}

void LineCheck::CheckLine(const LineRow& row, DollPlate& plate) {
    Judgement runs;
    checkLine(row, plate.parse(), m_iBet, runs, m_iLineBet);
    const LineRow& cells = row;
    for (const Line& run : runs.runs) {
        m_iWinScore = run.m_iScore;
        plate.AddLine(run);
        // The run's cells in reading order, from its first.
        size_t first = 1;
        while (first < cells.size() && cells[first] != run.m_iStartPos) ++first;
        for (size_t i = first; i < first + size_t(run.m_iAmount) && i < cells.size(); ++i)
            plate.setSplashUnit(cells[i]);
    }
}

void LineShower::describe(engine::Type<LineShower>& type) {
    type.field("m_aHorizontal", &LineShower::m_aHorizontal).field("m_aOblique", &LineShower::m_aOblique);
}

void LineShower::initLineShower() {
    if (!m_group) m_group = SpriteGroup::Find(object());
    Hide();
}

void LineShower::Show(int line, int start, int length, int color) {
    const bool diagonal = line >= 12;
    engine::Object* shape = diagonal ? m_aOblique.get() : m_aHorizontal.get();
    if (!shape) return;
    engine::Object& copy = world().clone(*shape, &object(), false);
    copy.setActive(true);
    engine::placeUnder(copy, &object());
    const float r = float(start % MAX_PLATE_WIDTH), q = float(start / MAX_PLATE_WIDTH);
    // Half the run's span in cells, from its first cell to its middle: 1 for three cells, 1.5 for
    // four. Row 2 from cell 13 with length 4 gives x = −101 × 2.5 = −252.5 and y = −166.
    const float h = float(length - 3) / 2 + 1;
    glm::vec3 at{0};
    auto& t = copy.transform();
    if (line < 6) {
        at = {MAX_UNIT_WIDTH * (r + h), MAX_UNIT_HEIGHT * float(line), 0};
    } else if (line < 12) {
        t.setLocalScale({0.82f, 1, 1});
        t.setLocalEulerAngles({0, 0, -90});
        at = {606 + MAX_UNIT_WIDTH * float(line), MAX_UNIT_HEIGHT * (q + h), 0};
    } else if (line < 19) {
        at = {101 * (h - r), MAX_UNIT_HEIGHT * (q + h), 0};
    } else {
        t.setLocalScale({1, -1, 1});
        at = {MAX_UNIT_WIDTH * (r + h), MAX_UNIT_HEIGHT * (q + h), 0};
    }
    t.setLocalPosition(at);
    // Four lengths, 3 to 6, for straight runs, then four for diagonals, in every colour: colour 2,
    // length 4 on a diagonal is 8 + 1 + 4 = 13.
    const int index = 8 * (color - 1) + (length - 3) + (diagonal ? 4 : 0);
    if (auto* image = copy.getComponent<engine::Image>(); image && m_group) {
        image->setSprite(m_group->line(index));
        if (image->sprite()) image->setNativeSize();
    }
    m_drawn.emplace_back(&copy);
}

void LineShower::Hide() {
    for (auto& drawn : m_drawn)
        if (drawn) world().destroy(*drawn);
    m_drawn.clear();
}

}  // namespace GameService016
