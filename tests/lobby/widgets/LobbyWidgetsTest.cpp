// The lobby's small widgets: the carousel's ring, the test list's buttons and the settings' version label.
#include <gtest/gtest.h>

#include <vector>

#include "core/messages/CMessageLibrary.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/platform/System.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "lobby/LobbyTypes.h"
#include "lobby/carousel/EnhanceItem.h"
#include "lobby/carousel/EnhanceScrollView.h"
#include "lobby/settings/CLobbySettingCanvas.h"
#include "lobby/testlist/CScrollGameSelectMgr.h"
#include "testkit/LogCapture.h"

namespace {

using Lobby::EnhanceItem;
using Lobby::EnhanceScrollView;

// Holds a world and the entries in the order they were added. The tests read positions as phases:
// slider value plus entry offset goes through the curve, and the result times the ring's width is
// x.
class Carousel : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        Lobby::registerLobbyTypes();
    }
    /// A ring of `count` entries around a looping curve that puts a whole phase in the middle.
    EnhanceScrollView& ring(int count) {
        engine::Object& object = world.createObject("Ring");
        auto& view = object.addComponent<EnhanceScrollView>();
        // Between -0.5 and 0.5 the curve returns its input, and looping repeats that for each
        // whole phase. A phase of -1.0 gives 0, the middle, and -0.6667 gives 0.3333.
        view.positionCurve = engine::Curve::linear(-0.5f, -0.5f, 0.5f, 0.5f);
        view.positionCurve.setPreWrap(engine::CurveWrap::Loop);
        view.positionCurve.setPostWrap(engine::CurveWrap::Loop);
        for (int i = 0; i < count; ++i) {
            engine::Object& entry = world.createObject("Entry" + std::to_string(i), &object);
            // The entry is created bare and gets its EnhanceItem inside AddItem, so the component
            // can be fetched only afterwards.
            view.AddItem(entry);
            entries.push_back(entry.getComponent<EnhanceItem>());
        }
        frames(1);  // the ring starts: laid out from its start entry
        return view;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(false);
    }

    engine::World world;
    std::vector<EnhanceItem*> entries;
};

TEST_F(Carousel, ThreeEntriesShareTheRingAndTheFirstRestsInTheMiddle) {
    EnhanceScrollView& view = ring(3);
    // A third is kept at four decimals, hence 0.3333f and not 1.0f / 3.
    EXPECT_FLOAT_EQ(view.dFactor, 0.3333f);
    EXPECT_FLOAT_EQ(entries[0]->dCurveCenterOffset, -0.3333f);
    EXPECT_FLOAT_EQ(entries[1]->dCurveCenterOffset, 0.0f);
    EXPECT_FLOAT_EQ(entries[2]->dCurveCenterOffset, 0.3333f);
    // -0.6667 plus entry 0's offset of -0.3333 is -1.0, the middle. Entry 1 has phase -0.6667,
    // which loops to 0.3333 and, times three cell widths, lands 0.9999 of a cell to the right. The
    // tolerance of 0.5 below covers that rounding.
    EXPECT_NEAR(view.curHorizontalValue, -0.6667f, 1e-4);
    EXPECT_EQ(view.curCenterItem.get(), entries[0]);
    EXPECT_NEAR(entries[0]->transform().localPosition().x, 0.0f, 0.5f);
    EXPECT_NEAR(entries[1]->transform().localPosition().x, view.cellWidth, 0.5f);
    EXPECT_FLOAT_EQ(view.totalHorizontalWidth, 3 * view.cellWidth);
}

TEST_F(Carousel, ArrowsWrapAroundAndAPressDuringAMoveIsIgnored) {
    EnhanceScrollView& view = ring(3);
    // The centre entry changes at the press itself, while the positions follow over the next
    // frames. That is why curCenterItem is checked before any frame and the positions after ten.
    view.OnBtnLeftClick();
    EXPECT_EQ(view.curCenterItem.get(), entries[2]) << "left of the first is the last";
    view.SetHorizontalTargetItemIndex(entries[1]);
    EXPECT_EQ(view.curCenterItem.get(), entries[2]) << "the move is still running";
    frames(10);
    EXPECT_TRUE(view.canChangeItem);
    EXPECT_NEAR(entries[2]->transform().localPosition().x, 0.0f, 0.5f) << "it came to the middle";
    view.OnBtnRightClick();
    frames(10);
    EXPECT_EQ(view.curCenterItem.get(), entries[0]) << "right of the last is the first";
    EXPECT_NEAR(entries[0]->transform().localPosition().x, 0.0f, 0.5f);
}

TEST_F(Carousel, ADragSnapsToTheEntryNearestTheMiddle) {
    EnhanceScrollView& view = ring(4);
    // Dividing by `factor` and by the ring's width turns the drag into 0.6 of a cell to the left.
    // Entry 0 then stands 0.6 cells from the middle and entry 1 just 0.4, so entry 1 is the one to
    // snap to.
    view.OnDragEnhanceViewMove({-0.6f * view.cellWidth / view.factor / view.totalHorizontalWidth, 0});
    view.OnDragEnhanceViewEnd();
    frames(10);
    EXPECT_EQ(view.curCenterItem.get(), entries[1]);
    EXPECT_NEAR(entries[1]->transform().localPosition().x, 0.0f, 0.5f);
}

TEST_F(Carousel, OneEntryHasTheWholeRingAndARemovedOneLeavesIt) {
    EnhanceScrollView& view = ring(2);
    // Removal lays the ring out again at once, as no frame runs before the checks. The remaining
    // entry has offset -1.0 at slider value 0, a whole phase, and so rests in the middle.
    view.removeItem(&entries[1]->object());
    EXPECT_EQ(view._iItemCount(), 1);
    EXPECT_FLOAT_EQ(view.dFactor, 1.0f);
    EXPECT_FLOAT_EQ(entries[0]->dCurveCenterOffset, -1.0f);
    EXPECT_FLOAT_EQ(view.curHorizontalValue, 0.0f);
    // An object that was never added must leave the count as it is.
    engine::Object& stranger = world.createObject("Stranger");
    view.removeItem(&stranger);
    EXPECT_EQ(view._iItemCount(), 1);
}

TEST(TestList, AButtonNamesItsGameAndScene) {
    core::CGameDataMgr::instance().storeTable("readGameMachine.ver", "5\t5\t100,25,5000,25\tJade Temple\n");
    // The game number is padded to three digits in the label, so 5 becomes "005", and gameOfLabel
    // reads it back as 5. A label without digits gives 0.
    Lobby::CGameSelectItemInfo info{5, 25005, "Jade Temple", true};
    const std::string label = Lobby::CScrollGameSelectMgr::buttonLabel(info);
    EXPECT_EQ(label, "Game005\nGameService005\n[Jade Temple]");
    EXPECT_EQ(Lobby::CScrollGameSelectMgr::gameOfLabel(label), 5);
    EXPECT_EQ(Lobby::CScrollGameSelectMgr::gameOfLabel("Game"), 0);
}

TEST(Settings, TheVersionLabelTakesTheFileVersionAtTwoDecimalsThenItsLastTwo) {
    // Text 1222 supplies the wording, and the version goes in at {0}.
    core::CMessageLibrary::getInstance().SetLibraryTranslation("1222\tVersion {0}\n");
    EXPECT_EQ(Lobby::CLobbySettingCanvas::GetApkVersion(), "Version 2.17.02");
}

TEST(Settings, TheHomePageOpensOnlyAWebAddressAsOneArgument) {
    engine::registerSceneTypes();
    Lobby::registerLobbyTypes();
    std::vector<std::vector<std::string>> started;
    // Recording the arguments keeps the test from opening anything. The lambda refers to the local
    // `started`, so the launcher is reset below before that vector goes out of scope.
    engine::platform::setLauncher([&started](const std::vector<std::string>& arguments) {
        started.push_back(arguments);
        return true;
    });
    testkit::LogCapture log;
    engine::World world;
    // The address is a downloaded text: one that is no web address is never handed to the system.
    for (const char* address :
         {"file:///etc/passwd", "https://marlowen.example.org/ ; rm -rf ~", "https://marlowen.example.org/"}) {
        // Cleared in each round, so that text 6001 can only be the address of this round.
        core::CMessageLibrary::ClearLibrary();
        core::CMessageLibrary::getInstance().SetLibraryTranslation(std::string("6001\t") + address + "\n");
        auto& dialog = world.createObject("Settings").addComponent<Lobby::CLobbySettingCanvas>();
        dialog.OnHomePage();
    }
    engine::platform::setLauncher({});
    // The first address has another scheme and the second carries more text behind the address, so
    // just the third is started. It has to arrive whole, as the last argument.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].back(), "https://marlowen.example.org/");
}

}  // namespace
