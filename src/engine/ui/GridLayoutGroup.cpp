/*
 * Lays children out in a grid of equal cells. The work is split into four steps that build on each
 * other: the width input comes from the child count and the constraint, the horizontal layout step
 * gives the children their anchors and sizes, the height input counts rows, and the vertical
 * layout step places the children on both axes. With the flexible constraint the row count is
 * taken from the group's current width, so the width has to be settled before the height input is
 * computed.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

// Rounds up, so a partly filled line counts as a whole one: 7 children in lines of 3 give (7 + 2)
// / 3 = 3.
int ceilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}

}  // namespace

void GridLayoutGroup::describe(Type<GridLayoutGroup>& type) {
    type.base<LayoutGroup>()
        .field("m_cellSize", &GridLayoutGroup::m_cellSize)
        .field("m_spacing", &GridLayoutGroup::m_spacing)
        .field("m_startCorner", &GridLayoutGroup::m_startCorner)
        .field("m_startAxis", &GridLayoutGroup::m_startAxis)
        .field("m_constraint", &GridLayoutGroup::m_constraint)
        .field("m_constraintCount", &GridLayoutGroup::m_constraintCount);
}

int GridLayoutGroup::cellsThatFit(int axis) const {
    const float step = m_cellSize[axis] + m_spacing[axis];
    if (step <= 0) return INT_MAX;
    // n cells have only n - 1 gaps, so one spacing is added back before dividing: width 320 with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The small addend keeps an exact fit from
    // rounding down to 2, and at least one cell is reported however narrow the group is.
    return std::max(1, int(std::floor((size()[axis] - padding(axis) + m_spacing[axis] + 0.001f) / step)));
}

void GridLayoutGroup::calculateLayoutInputHorizontal() {
    const int count = int(layoutChildren().size());
    int minColumns = 1, preferredColumns = 1;
    if (m_constraint == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount();
    } else if (m_constraint == GridConstraint::FixedRowCount) {
        minColumns = preferredColumns = ceilDiv(count, constraintCount());
    } else {
        // Aims at a roughly square grid, so 10 children prefer 4 columns, while the minimum stays
        // at one column.
        preferredColumns = int(std::ceil(std::sqrt(float(count))));
    }
    const float step = m_cellSize.x + m_spacing.x;
    setLayoutInput(padding(0) + step * float(minColumns) - m_spacing.x,
                   padding(0) + step * float(preferredColumns) - m_spacing.x, -1, 0);
}

void GridLayoutGroup::calculateLayoutInputVertical() {
    const int count = int(layoutChildren().size());
    int rows = 1;
    if (m_constraint == GridConstraint::FixedColumnCount) {
        rows = ceilDiv(count, constraintCount());
    } else if (m_constraint == GridConstraint::FixedRowCount) {
        rows = constraintCount();
    } else {
        // Reads the current width, so a narrower group reports more rows and a larger height.
        rows = ceilDiv(count, cellsThatFit(0));
    }
    const float space = padding(1) + (m_cellSize.y + m_spacing.y) * float(rows) - m_spacing.y;
    setLayoutInput(space, space, -1, 1);
}

void GridLayoutGroup::setCellsAlongAxis(int axis) {
    const auto children = layoutChildren();
    const int count = int(children.size());
    if (axis == 0) {
        // Sizes first, positions once both axes are known.
        for (Transform* child : children) {
            // Compared first so that a child already set up is not written again.
            if (child->anchorMin() != glm::vec2(0, 1) || child->anchorMax() != glm::vec2(0, 1) ||
                child->sizeDelta() != m_cellSize) {
                child->setAnchorMin({0, 1});
                child->setAnchorMax({0, 1});
                child->setSizeDelta(m_cellSize);
            }
        }
        return;
    }
    int columns = 1, rows = 1;
    if (m_constraint == GridConstraint::FixedColumnCount) {
        columns = constraintCount();
        rows = std::max(1, ceilDiv(count, columns));
    } else if (m_constraint == GridConstraint::FixedRowCount) {
        rows = constraintCount();
        columns = std::max(1, ceilDiv(count, rows));
    } else {
        columns = cellsThatFit(0);
        rows = cellsThatFit(1);
    }
    // Splits the corner's enum value: odd values are the right-hand corners, 2 and above the lower
    // ones.
    const int cornerX = int(m_startCorner) % 2, cornerY = int(m_startCorner) / 2;
    int perLine, shownX, shownY;
    if (m_startAxis == GridAxis::Horizontal) {
        perLine = columns;
        // Counts only the columns in use, so alignment works on the occupied block: 3 children
        // where 5 columns fit give a block 3 wide and 1 high.
        shownX = std::clamp(columns, 1, std::max(1, count));
        shownY = std::clamp(rows, 1, std::max(1, ceilDiv(count, perLine)));
    } else {
        perLine = rows;
        shownY = std::clamp(rows, 1, std::max(1, count));
        shownX = std::clamp(columns, 1, std::max(1, ceilDiv(count, perLine)));
    }
    const glm::vec2 required(float(shownX) * m_cellSize.x + float(shownX - 1) * m_spacing.x,
                             float(shownY) * m_cellSize.y + float(shownY - 1) * m_spacing.y);
    const glm::vec2 start(startOffset(0, required.x), startOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int x = m_startAxis == GridAxis::Horizontal ? i % perLine : i / perLine;
        int y = m_startAxis == GridAxis::Horizontal ? i / perLine : i % perLine;
        // Mirrors the cell within the block. With 3 columns, child 3 falls on x 0, y 1, and from a
        // right-hand corner moves to x 2.
        if (cornerX == 1) x = shownX - 1 - x;
        if (cornerY == 1) y = shownY - 1 - y;
        setChildAlongAxis(*children[size_t(i)], 0, start.x + (m_cellSize.x + m_spacing.x) * float(x), m_cellSize.x);
        setChildAlongAxis(*children[size_t(i)], 1, start.y + (m_cellSize.y + m_spacing.y) * float(y), m_cellSize.y);
    }
}

}  // namespace engine
