// The real client on the widget kit's gallery, its packed bundles, played through the drive commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Journey.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "ui/lists/CScrollingMenu_OLD.h"

namespace {

using app::Journey;

/// A journey whose first screen is the widget gallery.
Journey::Options galleryOptions(const std::filesystem::path& home) {
    // The folders come first, because an output stream creates the file but not its parent
    // folders; without them the open would fail silently and the setting would be lost.
    std::filesystem::create_directories(home / "config");
    // The stream is a temporary, so the file is closed and on disk when this statement ends,
    // before a Journey built from the returned options starts its client.
    std::ofstream(home / "config" / "settings.ini") << "start-scene = widgetGallery\n";
    Journey::Options options;
    options.client.home = home;
    return options;
}

class WidgetGalleryJourney : public ::testing::Test {
protected:
    // The test's name in the path keeps the homes of this fixture's tests apart, even when they
    // share one seed.
    WidgetGalleryJourney()
        : m_home(std::filesystem::temp_directory_path() /
                 ("widget-gallery-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())) {}
    // The Journey is a local of the test body, so it is already gone when its home is deleted
    // here.
    ~WidgetGalleryJourney() override { std::filesystem::remove_all(m_home); }
    std::filesystem::path m_home;
};

TEST_F(WidgetGalleryJourney, TenThousandRowsScrollThroughTheirRingAndAnimateTheirChanges) {
    Journey game(galleryOptions(m_home));
    engine::Object* rows = game.client().world().find("RowsPanel/Rows");
    ASSERT_NE(rows, nullptr);
    auto* menu = rows->getComponent<UITools::CScrollingMenu_OLD>();
    ASSERT_NE(menu, nullptr);
    engine::Object* content = game.client().world().find("RowsPanel/Rows/Viewport/Content");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(menu->getMenuListCount(), 10000);
    game.frames(30);  // The first rows slide in.
    // Baseline for the check after scrolling: the same number of views must serve the rows
    // wherever the list stands.
    const size_t views = content->childCount();
    EXPECT_EQ(views, size_t(menu->itemNum()) + 2) << "the ring, the measuring view and the ghost";

    for (int i = 0; i < 6; ++i) game.drag("RowsPanel/Rows", 0, 250).frames(10);
    EXPECT_GT(menu->topDataIdx(), 10) << "the list scrolled";
    EXPECT_EQ(content->childCount(), views) << "no view made or destroyed";
    const int top = menu->topDataIdx();
    // Data indices start at 0 and labels at 1, so the view of index 11 must read "Row 12". A
    // recycled view that kept its old text would fail here.
    for (int k = top; k <= menu->bottomDataIdx(); ++k)
        EXPECT_EQ(menu->viewOf(k)->object().findChild("Label")->getComponent<engine::Text>()->text(),
                  "Row " + std::to_string(k + 1));

    game.press("BtnInsert").frames(20);
    EXPECT_EQ(game.text("Status"), "Row inserted");
    game.press("BtnRemove").frames(20);
    EXPECT_EQ(game.text("Status"), "Row removed");
    game.press("BtnUp").frames(20);
    EXPECT_EQ(game.text("Status"), "Row moved up two places");
    // One insert and one removal cancel out and a move changes no count: 10000 + 1 - 1 = 10000.
    EXPECT_EQ(menu->getMenuListCount(), 10000);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST_F(WidgetGalleryJourney, ButtonsAndEffectsWorkOnTheirPages) {
    Journey game(galleryOptions(m_home));
    game.press("TabButtons").frames(2);
    game.press("BtnSwitch").frames(15);
    // Read before the press below, so that a switch that has not finished shows up here and not as
    // a missing press.
    EXPECT_EQ(game.text("Switcher/BtnUnlock/Label"), "Unlock");
    game.press("Switcher/BtnUnlock").frames(2);
    EXPECT_EQ(game.text("Status"), "Unlock pressed");

    game.hold("BtnHold", 1.2).frames(1);
    EXPECT_EQ(game.text("Status"), "Long presses: 1");
    game.press("BtnPress").frames(1);
    EXPECT_EQ(game.text("Status"), "Pressed 1 times (on the press)");

    game.press("TabEffects").frames(2);
    game.press("BtnDrop").frames(60);
    EXPECT_EQ(game.text("Status"), "Landed");
    game.frames(30 * 6);
    engine::Object* chart = game.client().world().find("PiePanel/Chart");
    ASSERT_NE(chart, nullptr);
    // Only direct children whose name starts with "PieLabel" count; the chart's other children add
    // 0.
    int labels = 0;
    for (engine::Object* child : chart->children()) labels += child->name().starts_with("PieLabel") ? 1 : 0;
    EXPECT_EQ(labels, 3) << "the three large segments are labelled";
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

}  // namespace
