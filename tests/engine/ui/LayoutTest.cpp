/*
 * Checks where layout groups and size fitters put and size their rectangles. The tests build a
 * small tree of boxes, set the layout fields directly, run LayoutRebuilder::forceRebuild on the
 * root and compare the children's places through placeOf. Because fields are assigned without a
 * setter, a rebuild has to follow a change before anything is measured. One test leaves the work
 * to the frame's own layout pass instead.
 */
#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace uitest {
namespace {

using Layouts = UiTest;

// A child's rectangle relative to its parent's top-left: x right, y down.
glm::vec4 placeOf(const Object& child) {
    const Rect parent = child.parent()->transform().rect();
    const auto corners = child.transform().worldCorners();  // The canvas has scale 1 and sits at the origin.
    const glm::vec3 topLeftWorld = child.parent()->transform().transformPoint({parent.xMin(), parent.yMax(), 0});
    // Corners 0, 1 and 2 are bottom-left, top-left and top-right. World y points up, so the
    // child's y is subtracted from the parent's to count downwards.
    return {corners[1].x - topLeftWorld.x, topLeftWorld.y - corners[1].y, corners[2].x - corners[1].x,
            corners[1].y - corners[0].y};
}

// Gives a box the sizes its layout will ask for. A flexible width of -1 leaves that width unset.
// The element is returned so that a test can set further fields.
LayoutElement& sized(Object& o, float preferredWidth, float preferredHeight, float flexibleWidth = -1) {
    auto& e = o.addComponent<LayoutElement>();
    e.m_preferredWidth = preferredWidth;
    e.m_preferredHeight = preferredHeight;
    e.m_flexibleWidth = flexibleWidth;
    return e;
}

TEST_F(Layouts, HorizontalGroupsPadSpaceAlignAndShareSpareRoom) {
    Object& row = box("Row", nullptr, {0, 0}, {300, 100});
    auto& group = row.addComponent<HorizontalLayoutGroup>();
    // The first two values are left and right, as the widths below show: 10 before the first
    // child, 20 after the last.
    group.m_padding = {10, 20, 5, 5};
    group.m_spacing = 10;
    group.m_childForceExpandWidth = false;
    group.m_childForceExpandHeight = false;
    // The children start at 1 x 1, a size no check expects, so a group that failed to size them
    // would be noticed.
    Object& a = box("A", &row, {}, {1, 1});
    Object& b = box("B", &row, {}, {1, 1});
    sized(a, 50, 30);
    sized(b, 70, 40);
    LayoutRebuilder::forceRebuild(row.transform());
    EXPECT_EQ(placeOf(a), glm::vec4(10, 5, 50, 30));
    // B starts after the left padding, A and one gap: 10 + 50 + 10 = 70.
    EXPECT_EQ(placeOf(b), glm::vec4(70, 5, 70, 40));
    EXPECT_FLOAT_EQ(group.preferredWidth(), 10 + 50 + 10 + 70 + 20);

    group.m_childAlignment = TextAnchor::MiddleRight;
    LayoutRebuilder::forceRebuild(row.transform());
    // The padding leaves 90 of the height, so B sits at 5 + (90 - 40) / 2 = 30.
    EXPECT_EQ(placeOf(b), glm::vec4(300 - 20 - 70, 30, 70, 40));

    group.m_childForceExpandWidth = true;  // 300 - 30 padding - 10 spacing - 120 preferred = 140 spare, 70 each.
    LayoutRebuilder::forceRebuild(row.transform());
    EXPECT_EQ(placeOf(a), glm::vec4(10, 35, 120, 30));
    EXPECT_EQ(placeOf(b), glm::vec4(140, 30, 140, 40));

    a.getComponent<LayoutElement>()->m_flexibleWidth = 3;  // Shares 3 : 1.
    LayoutRebuilder::forceRebuild(row.transform());
    // Force expansion counts B's unset flexible width as 1, so the 140 spare splits into 105 and
    // 35.
    EXPECT_EQ(placeOf(a).z, 50 + 105);
    EXPECT_EQ(placeOf(b).z, 70 + 35);
}

TEST_F(Layouts, VerticalGroupsWithAFitterTakeTheirChildrensHeight) {
    Object& column = box("Column", nullptr, {0, 0}, {200, 10});
    auto& group = column.addComponent<VerticalLayoutGroup>();
    group.m_spacing = 4;
    group.m_childForceExpandHeight = false;
    auto& fitter = column.addComponent<ContentSizeFitter>();
    fitter.m_verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) sized(box("Item" + std::to_string(i), &column, {}, {1, 1}), 80, 20 + 10 * i);
    Object& ignored = box("Ignored", &column, {0, 0}, {5, 5});
    // An ignored child keeps its own rectangle and adds neither its 100 nor a gap to the column's
    // height.
    sized(ignored, 100, 100).m_ignoreLayout = true;
    LayoutRebuilder::forceRebuild(column.transform());
    EXPECT_FLOAT_EQ(column.transform().rect().size.y, 20 + 30 + 40 + 2 * 4);
    // The third item lies below 20 + 4 + 30 + 4 = 58. Its width is the column's 200, not the
    // preferred 80.
    EXPECT_EQ(placeOf(*column.child(2)), glm::vec4(0, 58, 200, 40)) << "force-expanded width, stacked heights";
    EXPECT_EQ(ignored.transform().rect().size, glm::vec2(5, 5));

    column.child(1)->setActive(false);
    frame();  // The frame's layout pass, without a forced rebuild.
    // The inactive item gives up its 30 and one gap, leaving 64. Deactivating it must itself mark
    // the layout for rebuilding.
    EXPECT_FLOAT_EQ(column.transform().rect().size.y, 20 + 40 + 4);
}

TEST_F(Layouts, GridsFillRowsFromTheirCorner) {
    Object& grid = box("Grid", nullptr, {0, 0}, {400, 400});
    auto& g = grid.addComponent<GridLayoutGroup>();
    g.m_cellSize = {50, 40};
    g.m_spacing = {10, 5};
    g.m_constraint = GridConstraint::FixedColumnCount;
    g.m_constraintCount = 3;
    for (int i = 0; i < 5; ++i) box("Cell" + std::to_string(i), &grid, {}, {1, 1});
    LayoutRebuilder::forceRebuild(grid.transform());
    EXPECT_EQ(placeOf(*grid.child(1)), glm::vec4(60, 0, 50, 40));
    // With three columns, cell 4 falls in column 4 % 3 = 1 and row 4 / 3 = 1, so x = 50 + 10 and y
    // = 40 + 5.
    EXPECT_EQ(placeOf(*grid.child(4)), glm::vec4(60, 45, 50, 40));
    EXPECT_FLOAT_EQ(g.preferredHeight(), 2 * 40 + 5);

    g.m_startCorner = GridCorner::UpperRight;
    LayoutRebuilder::forceRebuild(grid.transform());
    // The first cell takes the last of the three columns, x = 2 * (50 + 10) = 120. The block of
    // columns stays at the left of the 400 wide grid; just the order within it is mirrored.
    EXPECT_EQ(placeOf(*grid.child(0)), glm::vec4(120, 0, 50, 40));
}

TEST_F(Layouts, FittersUseMinimumOrPreferredSizes) {
    Object& o = box("Fitted", nullptr, {0, 0}, {10, 10});
    auto& e = sized(o, 120, 60);
    e.m_minWidth = 40;
    auto& fitter = o.addComponent<ContentSizeFitter>();
    fitter.m_horizontalFit = FitMode::MinSize;
    fitter.m_verticalFit = FitMode::PreferredSize;
    LayoutRebuilder::forceRebuild(o.transform());
    // The axes are fitted independently: the width takes the minimum of 40 although 120 is
    // preferred, the height the preferred 60.
    EXPECT_EQ(o.transform().rect().size, glm::vec2(40, 60));
}

}  // namespace
}  // namespace uitest
