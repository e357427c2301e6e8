/*
 * Checks two scrolling menus that show a long data list through a small ring of reused views. Each
 * test builds a scroll view, a content and an inactive prototype, initialises a menu and then
 * gives it data. Scrolling goes through the real scroll view, whose report makes the menu rebind
 * views to other data indexes. RowView stands in for the game's item views: it shows its number,
 * and it can hold back the ends of its animations so that a test decides when an operation
 * completes. The helpers compare the window of data indexes with the views bound to it.
 */
#include <any>
#include <string>
#include <vector>

#include "../common/WidgetWorld.h"
#include "engine/scene/Type.h"
#include "engine/ui/ScrollRect.h"
#include "ui/lists/CScrollingMenu.h"
#include "ui/lists/CScrollingMenu_OLD.h"

using namespace widgettest;
using namespace UITools;

namespace {

/// An item view that shows its data as a number, measures an item by it (an item n is 100 + n % 3 units when
/// `varied`), and ends its animations at once or when the test says.
class RowView : public AMenuItem {
public:
    static void describe(Type<RowView>& type) { type.base<AMenuItem>(); }
    // These switches are static because the views are made by the menu and a test can't set each
    // one. They outlast a test, so the fixture's constructor resets them.
    static inline bool varied = false;
    static inline bool deferEnds = false;
    static inline std::vector<UnityAction> pendingEnds;

    float GetItemSize(const MenuData& data) override {
        return varied ? 100.0f + float(std::any_cast<int>(data) % 3) : 100.0f;
    }
    void lockInteractable(bool lock) override { locked = lock; }
    void updateItemView(const MenuData& data) override { shows = std::any_cast<int>(data); }
    void showIn(glm::vec2 at, int order, UnityAction done) override { land("in", at, order, std::move(done)); }
    void showOut(glm::vec2 at, int order, UnityAction done) override { land("out", at, order, std::move(done)); }
    void showMoveUp(glm::vec2 at, int, int order, UnityAction done) override { land("up", at, order, done); }
    void showMoveDown(glm::vec2 at, int, int order, UnityAction done) override { land("down", at, order, done); }
    void setItemPosition(glm::vec2 at, int order, UnityAction done) override { land("set", at, order, done); }
    using AMenuItem::setItemPosition;

    int shows = -1;
    bool locked = false;
    std::string last;

private:
    // Common end of the animated calls: the view jumps to its target at once, and only the
    // completion may be late. A null callback is dropped, so pendingEnds counts just the
    // animations somebody waits for.
    void land(const char* what, glm::vec2 at, int, UnityAction done) {
        last = what;
        AMenuItem::setItemPosition(at);
        if (!done) return;
        if (deferEnds) {
            pendingEnds.push_back(std::move(done));
        } else {
            done();
        }
    }
};

// Each value equals its index, which expectWindowBound relies on. After an insertion or removal
// that shifts later rows, compare with the menu's data instead.
std::shared_ptr<ScrollingMenuRing::DataList> rows(int count) {
    auto list = std::make_shared<ScrollingMenuRing::DataList>();
    for (int i = 0; i < count; ++i) list->emplace_back(i);
    return list;
}

}  // namespace

class ScrollingMenuTest : public WidgetWorld {
protected:
    static void SetUpTestSuite() {
        WidgetWorld::SetUpTestSuite();
        registerType<RowView>("test::RowView");
    }
    ScrollingMenuTest() {
        // Ends left over from an earlier test would call into a menu that no longer exists.
        RowView::varied = false;
        RowView::deferEnds = false;
        RowView::pendingEnds.clear();
    }

    /// A vertical scroll view 350 high over a content, an inactive prototype 100 high, and a menu of kind `M`.
    template <class M>
    M& makeMenu() {
        Object& view = box("List", nullptr, {0, 0}, {300, 350});
        scroll = &view.addComponent<ScrollRect>();
        scroll->setMovementType(MovementType::Clamped);
        // Without inertia the content stays where scrollTo puts it, so the thresholds can be
        // tested to the unit.
        scroll->setInertia(false);
        content = &box("Content", &view, {0, 0}, {0, 0}).transform();
        scroll->setContent(content);
        Object& proto = box("Row", nullptr, {0, 0}, {300, 100});
        proto.addComponent<RowView>();
        proto.setActive(false);
        M& menu = view.addComponent<M>();
        menu.configure(*scroll, proto);
        menu.initScrollingMenu();
        return menu;
    }
    /// Scrolls the content so that `distance` units of it lie above the view, and lets the scroll view report.
    void scrollTo(float distance) {
        // Moving the content alone changes no view; the scroll view notices the new position
        // during the frame and the menu reacts to that.
        content->setAnchoredPosition({0, distance});
        frames(1);
    }
    /// Data index shown by each visible ring view, in ring order.
    static std::vector<int> visible(const ScrollingMenuRing& menu) {
        // Ring order equals data order only until the ring has turned. After scrolling, use viewOf
        // to reach a view by its data index.
        std::vector<int> out;
        for (AMenuItem* v : menu.ringViews())
            if (v->object().activeSelf()) out.push_back(static_cast<RowView*>(v)->shows);
        return out;
    }
    static std::vector<int> order(const ScrollingMenuRing& menu) {
        std::vector<int> out;
        for (const MenuData& d : *menu.data()) out.push_back(std::any_cast<int>(d));
        return out;
    }
    /// Each window index is shown by its view at its place.
    static void expectWindowBound(ScrollingMenuRing& menu, float size = 100) {
        // Works only for rows of one height whose values equal their indexes: row k has to lie at
        // -size * k. A size of 0 leaves out the position check.
        for (int k = menu.topDataIdx(); k <= menu.bottomDataIdx(); ++k) {
            auto* view = static_cast<RowView*>(menu.viewOf(k));
            ASSERT_TRUE(view);
            EXPECT_EQ(view->shows, k);
            EXPECT_TRUE(view->object().activeSelf());
            if (size > 0) EXPECT_FLOAT_EQ(view->transform().anchoredPosition().y, -size * float(k));
        }
    }

    ScrollRect* scroll = nullptr;
    Transform* content = nullptr;
};

TEST_F(ScrollingMenuTest, TenThousandRowsHoldOnlyTheRing) {
    auto& menu = makeMenu<CScrollingMenu_OLD>();
    // Counted after initialisation and before any data arrives, so the later comparisons also
    // prove that filling the menu makes no views.
    const size_t children = content->object().childCount();
    int done = 0;
    menu.setInitMenuData(rows(10000), [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(menu.itemNum(), 6) << "ceil(350 / 100) + 2";
    EXPECT_EQ(content->rect().size.y, 100 * 10000.0f);

    // The jumps are far longer than the ring and go both ways. 999650 is the end of the list,
    // 1000000 - 350.
    for (float at : {120.0f, 4870.0f, 500000.0f, 999650.0f, 30.0f, 0.0f, 731234.0f}) {
        scrollTo(at);
        EXPECT_EQ(content->object().childCount(), children) << "no view made or destroyed at " << at;
        expectWindowBound(menu);
        // At 4870 the window has to begin at row 48 or earlier and, by the next check, reach row
        // 52 or later. The extra unit allows for rounding at large offsets.
        EXPECT_LE(menu.topDataIdx() * 100.0f, at + 1) << at;
        EXPECT_GE((menu.bottomDataIdx() + 1) * 100.0f, at + 350) << "the window covers the view at " << at;
    }
}

TEST_F(ScrollingMenuTest, RingSizeAndRecyclingThresholdsFollowTheLines) {
    struct Case {
        bool older;
        float bottomLine;
        float lastWithoutRecycling;  // Scrolled distance, then one item size further recycles once more.
    };
    // The limit is the distance at which the ring's lower line meets the bottom of the 350 high
    // view: 602 - 350 = 252 and 600 - 350 = 250. Exactly at the limit nothing moves; one unit
    // further binds row 6, and row 7 follows a full row of 100 later.
    for (const Case c : {Case{false, -602, 252}, Case{true, -600, 250}}) {
        // The two menus are unrelated pointer types to the conditional operator, so one side is
        // cast to the shared base.
        ScrollingMenuRing* menu =
            c.older ? static_cast<ScrollingMenuRing*>(&makeMenu<CScrollingMenu_OLD>()) : &makeMenu<CScrollingMenu>();
        if (c.older) {
            static_cast<CScrollingMenu_OLD*>(menu)->setInitMenuData(rows(20), {});
        } else {
            static_cast<CScrollingMenu*>(menu)->setInitMenuData(rows(20), {}, false);
        }
        EXPECT_EQ(menu->bottomLine(), c.bottomLine);
        scrollTo(c.lastWithoutRecycling);
        EXPECT_EQ(menu->bottomDataIdx(), 5) << c.older;
        scrollTo(c.lastWithoutRecycling + 1);
        EXPECT_EQ(menu->bottomDataIdx(), 6) << c.older;
        scrollTo(c.lastWithoutRecycling + 100);
        EXPECT_EQ(menu->bottomDataIdx(), 6) << c.older;
        scrollTo(c.lastWithoutRecycling + 101);
        EXPECT_EQ(menu->bottomDataIdx(), 7) << c.older;
        expectWindowBound(*menu);
        scrollTo(0);
        EXPECT_EQ(menu->topDataIdx(), 0) << "back at the start, recycling stops at index 0";
        expectWindowBound(*menu);
        // The second case gets a canvas of its own, and the first menu is switched off so that it
        // takes no part in the frames that follow.
        root->setActive(false);
        root = &world.createObject("Canvas2");
        root->transform().setRect(true);
    }
}

TEST_F(ScrollingMenuTest, EmptyAndShortListsAndAppends) {
    auto& menu = makeMenu<CScrollingMenu>();
    int done = 0;
    menu.setInitMenuData(nullptr, [&] { ++done; }, false);
    EXPECT_EQ(done, 1) << "an empty list completes inside the call";
    EXPECT_TRUE(visible(menu).empty());

    menu.setInitMenuData(rows(3), [&] { ++done; }, false);
    // Four rows fit into the ring of six, so the new one takes a free view and no scrolling is
    // needed. The count goes from 2 after filling to 3.
    menu.addItem(3, [&] { ++done; });
    EXPECT_EQ(done, 3);
    EXPECT_EQ(visible(menu), (std::vector<int>{0, 1, 2, 3})) << "the next free node after the first";
    expectWindowBound(menu);

    menu.setInitMenuData(rows(6), {}, false);
    // All six views are in use, so the seventh row can only be seen by moving the window to 1..6.
    menu.addItem(6, [&] { ++done; });
    EXPECT_EQ(done, 4) << "with a full ring the append completes at once";
    EXPECT_EQ(menu.bottomDataIdx(), 6) << "and the jump to the end binds it";
    expectWindowBound(menu);

    menu.addItems({}, [&] { ++done; });
    EXPECT_EQ(done, 5);
}

TEST_F(ScrollingMenuTest, OperationsCompleteWhenEveryAnimationHasEnded) {
    auto& menu = makeMenu<CScrollingMenu>();
    menu.setInitMenuData(rows(4), {}, false);
    // Switched on after filling, so that only the ends of the insertion are collected.
    RowView::deferEnds = true;
    int done = 0;
    menu.insertItem(1, 99, [&] { ++done; });
    // One end for the new row at index 1 and three for rows 1, 2 and 3. The views stay locked
    // until the last of the four has been called, and only then does the operation report.
    ASSERT_EQ(RowView::pendingEnds.size(), 4u) << "the new view shows in, those after it move down";
    for (AMenuItem* v : menu.ringViews()) EXPECT_TRUE(static_cast<RowView*>(v)->locked);
    EXPECT_EQ(visible(menu), (std::vector<int>{0, 99, 1, 2, 3}));
    for (size_t i = 0; i < 3; ++i) RowView::pendingEnds[i]();
    EXPECT_EQ(done, 0);
    RowView::pendingEnds[3]();
    EXPECT_EQ(done, 1);
    for (AMenuItem* v : menu.ringViews()) EXPECT_FALSE(static_cast<RowView*>(v)->locked);

    menu.insertItem(menu.getMenuListCount(), 5, [&] { ++done; });
    // Ends are still held back here, so a count of 2 also shows that no animation was started.
    EXPECT_EQ(done, 2) << "inserting at the count is refused at once";
    EXPECT_EQ(menu.getMenuListCount(), 5);
}

TEST_F(ScrollingMenuTest, ChangesAboveTheWindowKeepTheVisibleItemsInPlace) {
    RowView::varied = true;
    auto& menu = makeMenu<CScrollingMenu>();
    menu.setInitMenuData(rows(30), {}, false);
    scrollTo(1000);
    const int first = menu.topDataIdx();
    auto* shown = static_cast<RowView*>(menu.viewOf(first + 1));
    // Content offset plus the view's own offset gives its place on the screen. The sum has to
    // survive a change above it, although both parts change.
    const float onScreen = content->anchoredPosition().y + shown->transform().anchoredPosition().y;

    // The new row is 100 + 1000 % 3 = 101 high. Later rows move down by 101 and the content moves
    // up by 101, so what the player sees stays still while its index rises by one.
    menu.insertItem(0, 1000, {});
    EXPECT_EQ(menu.topDataIdx(), first + 1);
    auto* same = static_cast<RowView*>(menu.viewOf(first + 2));
    EXPECT_EQ(same->shows, std::any_cast<int>((*menu.data())[size_t(first + 2)]));
    EXPECT_FLOAT_EQ(content->anchoredPosition().y + same->transform().anchoredPosition().y, onScreen);

    // Removing the same row takes both shifts back, and the followed row has its old index again.
    menu.removeItem(0, {});
    auto* back = menu.viewOf(first + 1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y + back->transform().anchoredPosition().y, onScreen);
    EXPECT_FLOAT_EQ(content->rect().size.y, menu.dataContentSize());
}

TEST_F(ScrollingMenuTest, RemovalAtTheEndSlidesEarlierViewsOrHidesTheLast) {
    auto& menu = makeMenu<CScrollingMenu>();
    // The last argument makes the menu open at the end of the list, so the window starts as 4..9.
    menu.setInitMenuData(rows(10), {}, true);
    ASSERT_EQ(menu.bottomDataIdx(), 9);
    const int first = menu.topDataIdx();
    menu.removeItem(9, {});
    EXPECT_EQ(menu.topDataIdx(), first - 1) << "a hidden item above slides in";
    EXPECT_EQ(menu.bottomDataIdx(), 8);
    expectWindowBound(menu);
    EXPECT_EQ(content->rect().size.y, 900);

    menu.setInitMenuData(rows(3), {}, false);
    // The window already begins at 0, so no earlier row can fill the gap and one view goes unused.
    menu.removeItem(2, {});
    EXPECT_EQ(visible(menu), (std::vector<int>{0, 1})) << "nothing above: the former last view is hidden";
}

TEST_F(ScrollingMenuTest, AppendAfterTheRingTurnedTakesTheFreeNodeAfterTheWindow) {
    // The window's first node is not the ring's first node once the list was scrolled and shortened above the view.
    auto& menu = makeMenu<CScrollingMenu>();
    menu.setInitMenuData(rows(7), {}, false);
    // Past the limit of 252, so the view of row 0 is reused for row 6 and the window becomes 1..6.
    scrollTo(300);
    ASSERT_EQ(menu.topDataIdx(), 1);
    menu.removeItem(0, {});
    // After the first removal the window is 0..5 over the values 1 to 6. This one removes the
    // value 6 and so frees the very view that was reused, which is the ring's first node.
    menu.removeItem(5, {});
    ASSERT_EQ(menu.topDataIdx(), 0);
    ASSERT_EQ(menu.bottomDataIdx(), 4);

    // Counting index 5 from the ring's first node would hit the view that still shows the value 5.
    // The free node has to be found by going on from the window's end and wrapping round.
    menu.addItem(99, {});
    EXPECT_EQ(menu.bottomDataIdx(), 5);
    const std::vector<int> data = order(menu);
    ASSERT_EQ(data, (std::vector<int>{1, 2, 3, 4, 5, 99}));
    EXPECT_EQ(visible(menu).size(), 6u) << "no view is taken from an item still in the window";
    for (int k = 0; k <= 5; ++k) {
        auto* view = static_cast<RowView*>(menu.viewOf(k));
        // Values no longer equal indexes here, so each view is compared with the data itself.
        EXPECT_EQ(view->shows, data[size_t(k)]);
        EXPECT_TRUE(view->object().activeSelf());
        EXPECT_FLOAT_EQ(view->transform().anchoredPosition().y, menu.itemPositions()[size_t(k)].y);
    }
}

TEST_F(ScrollingMenuTest, OlderMenuMovesItemsThroughItsGhost) {
    auto& menu = makeMenu<CScrollingMenu_OLD>();
    menu.setInitMenuData(rows(5), {});
    int done = 0;
    // Index 1 up by 3 would be -2, and index 3 down by 2 would be 5 in a list that ends at 4.
    menu.moveItemUp(1, 3, [&] { ++done; });
    menu.moveItemDown(3, 2, [&] { ++done; });
    EXPECT_EQ(done, 2) << "moves past either end complete at once";
    EXPECT_EQ(order(menu), (std::vector<int>{0, 1, 2, 3, 4})) << "and change nothing";

    RowView::deferEnds = true;
    // Row 4 goes to index 2, so the rows at 2 and 3 each move one place down.
    menu.moveItemUp(4, 2, [&] { ++done; });
    ASSERT_EQ(RowView::pendingEnds.size(), 3u) << "the ghost and two views moving down";
    EXPECT_FALSE(menu.viewOf(2)->object().activeSelf()) << "the target waits hidden under the ghost";
    // The loop relies on no end starting another animation with a callback, since land would then
    // add to the vector being walked.
    for (auto& end : RowView::pendingEnds) end();
    EXPECT_EQ(done, 3);
    EXPECT_EQ(visible(menu), (std::vector<int>{0, 1, 4, 2, 3}));
    EXPECT_EQ(order(menu), (std::vector<int>{0, 1, 4, 2, 3}));
}
