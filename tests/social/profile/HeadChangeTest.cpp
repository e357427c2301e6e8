// The head change from its packed bundle: the heads in rows of six, locked by map stars with a tip that tells the
// stars, the choice that enables confirm, and a success that lands with the dialog gone.
#include <gtest/gtest.h>

#include <string>

#include "core/player/CPlayerMgr.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/bundle/BundleAssets.h"
#include "engine/fx/FxTypes.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiTypes.h"
#include "social/SocialTypes.h"
#include "social/profile/CPlayerHeadReplacement.h"
#include "testkit/PackedBundles.h"
#include "testkit/PackedScreen.h"
#include "ui/DialogTypes.h"
#include "ui/WidgetTypes.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/entrance/EntranceTypes.h"
#include "ui/sound/SoundTypes.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace {

using Social::CHeadReplacementScroll;
using Social::CPlayerHeadReplacement;

/// An icon table of heads 0 to n - 1, each unlocked at `stars(i)` map stars.
std::string icons(int n, int (*stars)(int) = [](int) { return 0; }) {
    // One line per head, the number and its stars parted by a tab. With stars 0, 20 and 21 the
    // text is "0\t0\n1\t20\n2\t21\n". `stars` is a plain function pointer, so a lambda passed here
    // cannot capture.
    std::string text;
    for (int i = 0; i < n; ++i) text += std::to_string(i) + "\t" + std::to_string(stars(i)) + "\n";
    return text;
}

// Runs the real dialog from its bundle in a small world. A test calls open() first, since the
// helpers below look their parts up under `root`, and then presses heads and reads what the views
// show.
class HeadChange : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testkit::registerScreenTypes();
        ui::registerEntranceTypes();
        Social::registerSocialTypes();
    }
    void SetUp() override {
        // A failure here skips the test body, though TearDown still runs.
        ASSERT_NE(std::getenv("MARLOWEN_PACKED"), nullptr) << "MARLOWEN_PACKED is not set (./check sets it)";
        ui::DialogMgr::DoDestroy();
        engine::Input::reset();
        // The starting point the tests count on: head 0 is worn, and with no stars only heads that
        // need none are unlocked.
        core::CPlayerMgr::instance().set_byteHeadNo(0);
        core::CPlayerMgr::instance().set_ushortTotalStars(0);
        assets = engine::BundleAssets::create();
        // A bundle that does not open is passed over here. If it is the dialog's own, open()
        // reports it when it finds no template.
        for (const char* name : {"kit", "preplayerheadreplacement"})
            if (auto bundle = testkit::openPacked(name)) assets->add(bundle);
    }
    void TearDown() override {
        ui::DialogMgr::DoDestroy();
        engine::Input::reset();
        // Drops the icon table that open() stored, so that later tests do not see these heads.
        core::CGameDataMgr::instance().m_playIconList.reset();
    }

    /// The dialog with the icon table `table`, a few frames after it was made.
    CPlayerHeadReplacement& open(const std::string& table) {
        // The table goes in before the dialog is made, so its first frames already find the heads
        // to lay out.
        core::CGameDataMgr::instance().storeTable("readPlayerIcon.ver", table);
        auto dialogTemplate = assets->templateOf("preplayerheadreplacement");
        // The helpers throw because they return references or values, and the ASSERT macros work
        // only in functions that return void.
        if (!dialogTemplate) throw std::runtime_error("no head dialog template");
        root = &world.instantiate(*dialogTemplate);
        frames(3);
        // The dialog's own static lookup, not this fixture's open(): it gives the live dialog, or
        // null when there is none.
        CPlayerHeadReplacement* dialog = CPlayerHeadReplacement::open();
        if (!dialog) throw std::runtime_error("no open head dialog");
        return *dialog;
    }
    // The input moves on after the step, so a touch posted just before frames(1) still belongs to
    // the frame that the world steps through.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.step(false);
            engine::Input::beginFrame();
        }
    }
    engine::Object& part(const std::string& path) {
        engine::Object* found = root->findChild("Window/" + path);
        if (!found) throw std::runtime_error("no " + path);
        return *found;
    }
    engine::Object& content() { return part("List/Content"); }
    /// The row views that show a row, and the shown items of row view `row`.
    int shownRows() {
        // Views not in use stay among the children but inactive, so being a child is not enough to
        // count.
        int n = 0;
        for (engine::Object* child : content().children())
            if (child->activeSelf() && child->getComponent<Social::CHeadItemGroup>()) ++n;
        return n;
    }
    // Found by the row it shows at the moment, not by its place among the children, as a view is
    // not tied to one row.
    engine::Object& rowView(int row) {
        for (engine::Object* child : content().children())
            if (auto* group = child->getComponent<Social::CHeadItemGroup>();
                group && child->activeSelf() && group->m_iCurrentBarIdx == row)
                return *child;
        throw std::runtime_error("no view of row " + std::to_string(row));
    }
    int shownItems(int row) {
        int n = 0;
        // "Template" is a child of the row as well but stands for no head.
        for (engine::Object* child : rowView(row).children())
            if (child->activeSelf() && child->name() != "Template") ++n;
        return n;
    }
    /// The item that shows head entry `k` (items are named by their entry).
    engine::Object& head(int k) {
        // Six heads to a row: head 13 is looked for in row 13 / 6 = 2. A head whose row has no
        // view throws in rowView().
        engine::Object* found = rowView(k / 6).findChild(std::to_string(k));
        if (!found) throw std::runtime_error("no head " + std::to_string(k));
        return *found;
    }
    bool locked(int k) { return head(k).findChild("Lock")->activeSelf(); }
    bool selected(int k) { return head(k).findChild("Ring")->activeSelf(); }
    void press(int k) {
        // Clicks the button directly instead of posting a touch, so the tip's reaction to touches
        // can be tested apart from choosing.
        head(k).getComponent<engine::Button>()->click();
        frames(1);
    }
    bool confirmOn() { return part("BtnConfirm").getComponent<engine::Button>()->interactable(); }
    engine::Object& tip() { return part("LockTip"); }

    engine::World world;
    std::shared_ptr<engine::BundleAssets> assets;
    // Null until open() sets it. The object belongs to `world`, so after a dialog is destroyed the
    // pointer must not be used until the next open().
    engine::Object* root = nullptr;
};

TEST_F(HeadChange, HeadsFillRowsOfSixAndTheLastRowHidesWhatIsLeft) {
    struct Case {
        int heads, rows, lastRowItems;
    };
    // 16 heads give 6 + 6 + 4. 18 fill three rows exactly and must not add an empty fourth, and 19
    // open a fourth row for a single head.
    for (const Case c : {Case{16, 3, 4}, Case{18, 3, 6}, Case{19, 4, 1}}) {
        CPlayerHeadReplacement& dialog = open(icons(c.heads));
        auto* list = content().getComponent<CHeadReplacementScroll>();
        EXPECT_EQ(list->entries().size(), size_t(c.heads));
        EXPECT_EQ(shownRows(), c.rows) << c.heads << " heads";
        // Each row adds 118 to the height of the content: 354 for three rows and 472 for four.
        EXPECT_FLOAT_EQ(content().transform().sizeDelta().y, 118.0f * float(c.rows)) << c.heads << " heads";
        EXPECT_EQ(shownItems(c.rows - 1), c.lastRowItems) << c.heads << " heads";
        EXPECT_EQ(shownItems(0), 6);
        // The dialog has to go before the next case, so that open() finds the new one and the rows
        // counted are its own.
        world.destroyImmediate(dialog.object());
        frames(1);
    }
}

TEST_F(HeadChange, StarsUnlockHeadsAndOnlyAnotherUnlockedHeadEnablesConfirm) {
    // Set before the dialog opens, so that the locks are worked out with 20 stars.
    core::CPlayerMgr::instance().set_ushortTotalStars(20);
    // Head 0 is free, head 1 needs 20 stars, head 2 needs 21.
    CPlayerHeadReplacement& dialog = open(icons(3, [](int i) { return i == 0 ? 0 : 19 + i; }));
    EXPECT_FALSE(locked(1)) << "20 stars unlock a 20-star head";
    EXPECT_TRUE(locked(2)) << "but not a 21-star one";
    EXPECT_TRUE(selected(0));
    EXPECT_FALSE(confirmOn());

    press(2);
    ASSERT_TRUE(tip().activeSelf());
    // The tip names the stars of the head that was pressed, 21, and not the 20 the player has.
    EXPECT_EQ(tip().findChild("Stars")->getComponent<UITools::UIModifiedCharGenerator>()->_sWords(), "c21s");
    EXPECT_EQ(dialog.chosen(), 0) << "a locked head is not chosen";
    EXPECT_FALSE(confirmOn());

    // A touch anywhere hides the tip.
    engine::Input::pointerPressed({5, 5});
    frames(1);
    // The release ends the touch, so the presses below start with no pointer held down.
    engine::Input::pointerReleased({5, 5});
    frames(1);
    EXPECT_FALSE(tip().activeSelf());

    press(0);
    EXPECT_FALSE(confirmOn()) << "the head already chosen changes nothing";
    EXPECT_FALSE(tip().activeSelf());

    press(1);
    EXPECT_EQ(dialog.chosen(), 1);
    EXPECT_TRUE(confirmOn());
    EXPECT_TRUE(selected(1));
    // The ring moves: choosing head 1 takes it off head 0.
    EXPECT_FALSE(selected(0));
}

TEST_F(HeadChange, ASuccessWithTheDialogClosedStoresTheHead) {
    CPlayerHeadReplacement& dialog = open(icons(4));
    world.destroyImmediate(dialog.object());
    // Makes sure that no dialog is left, or the call below would not test the closed case.
    ASSERT_EQ(CPlayerHeadReplacement::open(), nullptr);
    // Static, so it can run with no dialog alive. SetUp left the worn head at 0, so the 3 read
    // back can only come from this call.
    CPlayerHeadReplacement::setChangHeadNo(3);
    EXPECT_EQ(core::CPlayerMgr::instance()._byteHeadNo(), 3);
}

}  // namespace
