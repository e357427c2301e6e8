/*
 * Declares the grid layout group, whose horizontal step only sizes the children; the vertical step
 * positions them on both axes.
 */
#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// The order matters: setCellsAlongAxis takes the side from the value modulo 2 and the top or
// bottom from the value divided by 2.
enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Children in cells of one size, filled row by row (or column by column) from a corner.
class GridLayoutGroup : public LayoutGroup {
public:
    static void describe(Type<GridLayoutGroup>& type);

    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override { setCellsAlongAxis(0); }
    void setLayoutVertical() override { setCellsAlongAxis(1); }

    glm::vec2 m_cellSize{100, 100};
    glm::vec2 m_spacing{0, 0};
    GridCorner m_startCorner = GridCorner::UpperLeft;
    GridAxis m_startAxis = GridAxis::Horizontal;
    GridConstraint m_constraint = GridConstraint::Flexible;
    // Read through constraintCount(), which turns zero and negative values into 1, and used only
    // by the two fixed constraints.
    int m_constraintCount = 2;

private:
    int constraintCount() const { return m_constraintCount > 0 ? m_constraintCount : 1; }
    int cellsThatFit(int axis) const;
    void setCellsAlongAxis(int axis);
};

}  // namespace engine
