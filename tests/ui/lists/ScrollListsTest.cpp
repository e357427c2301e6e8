/*
 * Checks three widgets that depend on layout: a list that reuses a few item objects, tabs that
 * show one page each, and a text frame that grows up to a maximum and then scrolls. The tests
 * build their objects under an inactive parent, configure the component and only then activate it,
 * so that it starts with its parts in place. After that they move or fill the widget, step frames
 * where the work is deferred, and read back sizes, positions and recorded calls.
 */
#include <filesystem>
#include <vector>

#include "../common/WidgetWorld.h"
#include "engine/scene/Type.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/StandardFonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFonts.h"
#include "ui/lists/UIBookMark.h"
#include "ui/lists/UIScrollOptimize.h"
#include "ui/text/UITextScrollbar.h"

using namespace widgettest;
using namespace UITools;

namespace {

/// Records which data index each item object was given.
class Recorder : public Component, public IUIScrollSetup {
public:
    static void describe(Type<Recorder>&) {}
    void OnPostSetupItems() override { setUp = true; }
    void OnupdateItem(int index, Object* item) override { updates.emplace_back(index, item->name()); }
    bool setUp = false;
    std::vector<std::pair<int, std::string>> updates;
};

}  // namespace

class ScrollLists : public WidgetWorld {
protected:
    static void SetUpTestSuite() {
        // This static function hides the one in the base class and the test framework calls only
        // this one, so the base registration has to be called by hand.
        WidgetWorld::SetUpTestSuite();
        registerType<Recorder>("test::Recorder");
    }
};

TEST_F(ScrollLists, OptimizedListMovesItemsFromEndToEnd) {
    Object& view = box("View", nullptr, {0, 0}, {300, 400});
    view.addComponent<ScrollRect>().setMovementType(MovementType::Unrestricted);
    Object& list = box("List", &view, {0, 0}, {300, 100000});
    Object& proto = box("Row", &list, {0, 0}, {300, 100});
    list.setActive(false);
    auto& optimize = list.addComponent<UIScrollOptimize>();
    auto& owner = list.addComponent<Recorder>();
    optimize.setPrototype(proto.transform());
    list.setActive(true);
    frames(1);
    EXPECT_TRUE(owner.setUp);
    EXPECT_EQ(optimize.items().size(), 9u);
    EXPECT_FALSE(proto.activeSelf()) << "the prototype hides";

    auto scrollTo = [&](float down) {
        list.transform().setAnchoredPosition({0, down});
        frames(1);
    };
    scrollTo(250);
    // The nine items are named "0" to "8" and the initial layout reports no update, so this is the
    // first one recorded: the top item went below the last and now stands for index 9.
    EXPECT_EQ(owner.updates, (std::vector<std::pair<int, std::string>>{{9, "0"}}));
    EXPECT_EQ(optimize.currentItemNo(), 1);
    scrollTo(350);
    EXPECT_EQ(owner.updates.back(), (std::pair<int, std::string>{10, "1"}));
    EXPECT_EQ(optimize.currentItemNo(), 2);
    // Index 10 times the row height of 100, downwards.
    EXPECT_FLOAT_EQ(optimize.items().back()->transform().anchoredPosition().y, -1000);

    owner.updates.clear();
    scrollTo(0);
    // Going back undoes the moves in reverse order: item "1" was moved last and returns first.
    EXPECT_EQ(owner.updates, (std::vector<std::pair<int, std::string>>{{1, "1"}, {0, "0"}}));

    Object& bare = box("Bare", nullptr, {0, 0}, {1, 1});
    // Without a prototype there is nothing to measure, and -1 says so.
    EXPECT_EQ(bare.addComponent<UIScrollOptimize>()._fItemSize(), -1);
}

TEST_F(ScrollLists, TabsShowTheirPagesAndIgnoreBadIndexes) {
    Object& tabs = box("Tabs", nullptr, {0, 0}, {400, 60});
    tabs.setActive(false);
    tabs.addComponent<ToggleGroup>();
    std::vector<BookMark> marks;
    for (int i = 0; i < 3; ++i) {
        Object& t = box("Tab" + std::to_string(i), &tabs, {0, 0}, {100, 60});
        t.addComponent<Image>();
        Toggle& toggle = t.addComponent<Toggle>();
        // Set without notification, so no listener runs while the tabs are still being put
        // together.
        toggle.setIsOnWithoutNotify(i == 0);
        marks.push_back({toggle, box("Page" + std::to_string(i), nullptr, {0, 0}, {10, 10})});
    }
    auto& bookmark = tabs.addComponent<UIBookMark>();
    bookmark.configure(marks);
    tabs.setActive(true);
    std::vector<int> selected;
    bookmark.InitBookMark([&](int page) { selected.push_back(page); });
    // Initialising reports the page that is already on, so the callback runs once before any
    // change.
    EXPECT_EQ(selected, std::vector<int>{0});
    EXPECT_TRUE(marks[0].page->activeSelf());
    EXPECT_FALSE(marks[1].page->activeSelf());

    bookmark.ChangePage(2);
    EXPECT_EQ(selected, (std::vector<int>{0, 2}));
    EXPECT_TRUE(marks[2].page->activeSelf());
    EXPECT_FALSE(marks[0].page->activeSelf());
    // Three pages make 0 to 2 the valid indexes; one below and one above are tried, and page 2 has
    // to stay.
    bookmark.ChangePage(-1);
    bookmark.ChangePage(3);
    EXPECT_EQ(bookmark.nowPage(), 2);
}

class TextArea : public WidgetWorld {
protected:
    // Text can only be measured with real fonts, so they are loaded from the system folder and
    // shared through UiFonts. That setting is global, which is why the destructor takes it back.
    TextArea() {
        auto library = std::make_shared<text::FontLibrary>();
        const std::filesystem::path folders[] = {"/usr/share/fonts"};
        text::loadStandardFonts(*library, folders);
        UiFonts::setLibrary(library);
    }
    ~TextArea() override { UiFonts::setLibrary(nullptr); }
};

TEST_F(TextArea, FrameGrowsWithItsTextAndScrollsPastItsMaximum) {
    Object& frame = box("Frame", nullptr, {0, 0}, {540, 304});
    Object& area = box("Area", &frame, {0, 0}, {500, 260});
    area.setActive(false);
    auto& scroll = area.addComponent<ScrollRect>();
    auto& mask = area.addComponent<RectMask2D>();
    Object& content = box("Content", &area, {0, 0}, {500, 260});
    Text& text = content.addComponent<Text>();
    text.setFontSize(30);
    scroll.setContent(&content.transform());
    Scrollbar& bar = box("Bar", &frame, {260, 0}, {12, 260}).addComponent<Scrollbar>();
    scroll.setScrollbars(nullptr, &bar);
    auto& box_ = area.addComponent<UITextScrollbar>();
    box_.configure(scroll, area.transform(), content.transform(), text, mask, frame.transform());
    area.setActive(true);
    // The frame can grow from 540 x 304 to 900 x 600, which is 360 across and 296 down. The
    // smaller way, 296, takes steps of 30, and the other is scaled to 360 * 30 / 296, about 36.5,
    // so that both sides reach their maximum after the same number of steps.
    EXPECT_FLOAT_EQ(box_.growthStep().y, 30) << "the smaller extent grows by a font size";
    EXPECT_FLOAT_EQ(box_.growthStep().x, 360 * 30 / 296.0f);

    // The first text waits a frame on the shared runner, so an area still hidden is sized too.
    area.setActive(false);
    box_.text("Short");
    // A wrong size is set on purpose: the pending text has to bring the frame back to its starting
    // 540 x 304, not grow it from whatever size it has by then.
    frame.transform().setSizeDelta({700, 500});
    frames(2);
    EXPECT_EQ(frame.transform().rect().size, glm::vec2(540, 304));
    area.setActive(true);
    EXPECT_FALSE(mask.enabled());
    EXPECT_EQ(bar.transform().localScale().x, 0);

    std::string longText;
    for (int i = 0; i < 80; ++i) longText += "A long message line that keeps going. ";
    // No frame is stepped after this call, so a later text must be laid out at once, unlike the
    // first.
    box_.text(longText);
    EXPECT_EQ(frame.transform().rect().size, glm::vec2(900, 600));
    EXPECT_TRUE(mask.enabled());
    EXPECT_EQ(bar.transform().localScale().x, 1);
    EXPECT_GT(content.transform().rect().size.y, 600) << "the content holds the whole text";
}
