// The daily sign-in: the reply's days and refusals, and the dialog's steps from the stamp to the credited prize.
#include <gtest/gtest.h>

#include <algorithm>

#include "activities/ActivitiesTypes.h"
#include "activities/rewardbox/CUIRewardBox.h"
#include "activities/signin/CSignRewardControl.h"
#include "activities/signin/CSignRewardMgr.h"
#include "base/ByteArray.h"
#include "base/Lifetime.h"
#include "core/player/CPlayerMgr.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTypes.h"
#include "testkit/LoadingOverlay.h"
#include "testkit/ServiceLink.h"
#include "ui/DialogTypes.h"
#include "ui/Hooks.h"
#include "ui/WidgetTypes.h"
#include "ui/dialog/CGenerallyDialogView.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/dialog/MsgQueueMgr.h"
#include "ui/loading/UILoading.h"

namespace {

using activities::CSignMyseryBoxView;
using activities::CSignPrizeItemView;
using activities::CSignRewardControl;
using activities::CSignRewardMgr;
using activities::CUIRewardBox;
using Step = CSignRewardControl::E_STEP;
using UIRewardBox::ERewardType;

/// A reply from its day byte on: `day`, then `lists` lists of one reward each (type, value).
base::ByteArray reply(int day, std::vector<std::pair<int, uint32_t>> lists) {
    base::ByteArray m;
    m.writeI(day, 1);
    // A pair such as {1, 5'000} takes six bytes: a count of 1, the type, and four bytes of value.
    // Type 0 is this helper's own mark for a day without rewards and leaves a single count byte of
    // 0.
    for (const auto& [type, value] : lists) {
        if (type == 0) {
            m.writeI(0, 1);  // an empty list
            continue;
        }
        m.writeI(1, 1);
        m.writeI(type, 1);
        m.writeI(static_cast<int>(value), 4);
    }
    // Hands out a new array made from the bytes, not the one that has just been written to.
    return base::ByteArray(m.bytes());
}

// Counts dialogs in the queue only. The view that makeDialog builds is put into the world directly
// and does not show up here.
size_t signInDialogs() {
    return std::ranges::count_if(ui::DialogMgr::waiting(), [](const ui::DialogPtr& r) {
        return r->_sBundleTemplateName() == "preLobbySignReward";
    });
}

class SignIn : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerUiTypes();
        ui::registerWidgetTypes();
        ui::registerDialogTypes();
        activities::registerActivitiesTypes();
    }
    SignIn() {
        // The overlay has to be in the world, and the world stepped once, before a test calls
        // UILoading::ShowSimple and expects it to show.
        testkit::installLoadingOverlay(world.createObject("Start"), shelf);
        world.step(false);
    }
    void SetUp() override { clean(); }
    void TearDown() override { clean(); }
    // Puts back the state that lives outside the fixture. It is static and free of the world, so
    // the table test can also call it between its cases. Of the player only the sign-in flag is
    // put back, so a test that depends on the guide level sets it itself.
    static void clean() {
        CSignRewardMgr::doDestroy();
        CUIRewardBox::reset();
        ui::DialogMgr::Clear();
        ui::DialogMgr::LockProcess(false);
        ui::MsgQueueMgr::doDestroy();
        ui::UILoading::Cancel();
        core::CPlayerMgr::instance()._bLoginSigin = false;
    }

    /// The dialog as its bundle makes it: the cards' frame and card, the box with its three animations, the buttons.
    CSignRewardControl& makeDialog() {
        engine::Object& root = world.createObject("SignReward");
        // The root stays inactive until its components and their fields are in place; activated
        // earlier, the control could start with references that are not set yet.
        root.setActive(false);
        engine::Object& days = world.createObject("Days", &root);
        engine::Object& card = world.createObject("DayCard", &root);
        // The card is a template and stays hidden. Its mask and stamp start hidden too, so a test
        // that finds them shown on a slot knows that the dialog turned them on.
        card.setActive(false);
        world.createObject("Mask", &card).setActive(false);
        world.createObject("Stamp", &card).setActive(false);
        auto& item = card.addComponent<CSignPrizeItemView>();
        // The path starts below the dialog's root, although the component sits on the card itself.
        engine::setField(item, "m_mask", engine::Value("DayCard/Mask"));
        engine::setField(item, "m_markOn", engine::Value("DayCard/Stamp"));
        engine::Object& boxObject = world.createObject("Box", &root);
        for (const char* part : {"BoxIn", "BoxStandby", "BoxOpen", "TapHint"}) world.createObject(part, &boxObject);
        world.createObject("PrizeBg", &boxObject).addComponent<engine::Image>();
        auto& box = boxObject.addComponent<CSignMyseryBoxView>();
        // The fourth letter picks the field: 'I' in BoxIn gives m_boxIn, 'S' in BoxStandby gives
        // m_boxStandby, and what is left is m_boxOpen. A new part needs its own case here, or it
        // would overwrite m_boxOpen.
        for (const char* part : {"BoxIn", "BoxStandby", "BoxOpen"})
            engine::setField(box,
                             std::string("m_") + (part[3] == 'I'   ? "boxIn"
                                                  : part[3] == 'S' ? "boxStandby"
                                                                   : "boxOpen"),
                             engine::Value(std::string("Box/") + part));
        engine::setField(box, "m_tapToOpen", engine::Value("Box/TapHint"));
        engine::setField(box, "m_imagePrizeBg", engine::Value("Box/PrizeBg"));
        world.createObject("BtnCollect", &root).addComponent<engine::Button>();
        world.createObject("Tap", &root).addComponent<engine::Button>();
        root.addComponent<ui::CGenerallyDialogView>();
        auto& control = root.addComponent<CSignRewardControl>();
        engine::setField(control, "m_myseryBoxView", engine::Value("Box"));
        engine::setField(control, "m_transFormPrizeItemParent", engine::Value("Days"));
        engine::setField(control, "m_prizeItemTemplate", engine::Value("DayCard"));
        engine::setField(control, "m_btnCollect", engine::Value("BtnCollect"));
        engine::setField(control, "m_btnMyeryBoxCollider", engine::Value("Tap"));
        (void)days;
        root.setActive(true);
        return control;
    }
    /// Ticks until the step is `step`, at most `limit` frames; the frames taken.
    static int ticksTo(CSignRewardControl& c, Step step, int limit = 100) {
        // Gives 0 if the dialog is already at the step. A result equal to the limit can also mean
        // that the step was not reached, so check the dialog's state after the call.
        int n = 0;
        while (c.step() != step && n < limit) c.tickStep(), ++n;
        return n;
    }

    // Declared before the world so that it is destroyed after it: the overlay in the world was
    // installed with this shelf.
    testkit::TemplateShelf shelf;
    engine::World world;
};

TEST_F(SignIn, RepliesThatCannotBeShownEndTheFlowWithoutADialog) {
    struct Case {
        const char* what;
        base::ByteArray message;
        bool opens;
    };
    const std::vector<std::pair<int, uint32_t>> four{{1, 5'000}, {1, 10'000}, {2, 5}, {4, 2}};
    auto withFifth = four;
    withFifth.emplace_back(1, 50'000);
    auto emptyToday = four;
    // Index 2 is day 3, the day the reply names. Its list becomes a lone count of 0 while the
    // other days keep their rewards.
    emptyToday[2] = {0, 0};
    const base::Bytes whole = reply(3, four).bytes();
    // Nine bytes are the day byte, six for day 1's list, then day 2's count and type. The reading
    // runs out where day 2's four-byte value should start.
    const base::ByteArray cutShort(base::Bytes(whole.begin(), whole.begin() + 9));  // inside day 2's list
    const Case cases[] = {
        {"day 3", reply(3, four), true},
        {"day 5 with its box", reply(5, withFifth), true},
        {"refused", reply(0, {}), false},
        {"day 6", reply(6, withFifth), false},
        {"today's list empty", reply(3, emptyToday), false},
        {"day 5 without its fifth list", reply(5, four), false},
        {"cut short", cutShort, false},
    };
    // The request went out through the queue, with the map's screen and the dialogs held.
    testkit::ServiceLink link{std::nullopt};
    bool locked = false;
    base::Lifetime map;
    // Takes the bytes the queue sends and drops them; the test only looks at the queue's own
    // counts.
    ui::hooks().sendMessage.add([](std::vector<uint8_t>) {});
    for (const Case& c : cases) {
        clean();
        // These callbacks write to a local variable, so they are unregistered after the loop,
        // before that variable goes.
        ui::DialogMgr::RegisterScreenCtrl(base::Callback<>(map, [&] { locked = true; }),
                                          base::Callback<>(map, [&] { locked = false; }),
                                          [](bool& rolling) { rolling = false; });
        // Starts and finishes a change to the lobby map, so that each case begins with the map as
        // the current scene.
        ui::DialogMgr::StartChangingScene(ui::EExcutedScene::LOBBYMAP);
        ui::DialogMgr::FinishChangingScene();
        // Leaves one message counted as sent. A reply that ends the flow has to bring that count
        // back to 0, or the queue would stay held.
        ui::MsgQueueMgr::SendMessage({251, 15}, nullptr, nullptr, ui::EExcutedScene::All);
        ASSERT_EQ(ui::MsgQueueMgr::_instacne().sent(), 1u);
        // Set by hand, so that a later false can only come from the unlock callback.
        locked = true;
        ui::DialogMgr::LockProcess(true);
        ui::UILoading::ShowSimple();  // as the request put it up
        ASSERT_TRUE(ui::UILoading::IsShow());
        // The table is const and the handler needs an array it can read through, so each case
        // works on a copy.
        base::ByteArray message = c.message;
        // The truncated reply may throw while it is read. The checks below hold for it all the
        // same: the overlay, the lock and the queue must be let go even when the reading fails.
        try {
            CSignRewardMgr::_instance().revSignReward(message);
        } catch (const std::exception&) {
            // the reading's error, which the dispatcher logs as it drops the message
        }
        EXPECT_EQ(signInDialogs(), c.opens ? 1u : 0u) << c.what;
        // The remaining checks are about replies that end the flow without a dialog.
        if (c.opens) continue;
        EXPECT_FALSE(ui::UILoading::IsShow()) << c.what << ": the overlay is gone";
        // The stored day is 0 even where the message named day 3, 5 or 6, so a day from a bad
        // reply is not kept.
        EXPECT_EQ(CSignRewardMgr::_instance()._byteLoginDays(), 0) << c.what << ": read as refused";
        EXPECT_FALSE(locked) << c.what << ": the screen is unlocked";
        EXPECT_EQ(ui::MsgQueueMgr::_instacne().sent(), 0u) << c.what << ": the queue goes on";
        // The server paid the day it named with its reply: the counts are asked again, so the wallet is its own.
        const bool asks = std::ranges::count(link.sent, base::Bytes({10, 255})) > 0;
        // Comparing through string_view compares the text; two plain char pointers would compare
        // addresses. Only the refused case, whose day byte is 0, expects no request.
        EXPECT_EQ(asks, std::string_view(c.what) != "refused") << c.what;
        // The count above covers the whole list, so one case's request must not be found by the
        // next. The opening cases skip this line, so a request sent by them would fail the refused
        // case that follows.
        link.sent.clear();
    }
    ui::DialogMgr::UnregisterAllEvent();
    ui::hooks().sendMessage.clear();
    clean();
    // The fifth list differs from the other four, so 50'000 can only come from day 5's own entry.
    base::ByteArray five = reply(5, withFifth);
    CSignRewardMgr::_instance().revSignReward(five);
    EXPECT_EQ(CSignRewardMgr::_instance().getSignRewardItem(),
              (UIRewardBox::SRewardItem{ERewardType::WORLD_MONEY, 50'000}))
        << "day 5's prize is its own list's first";
}

TEST_F(SignIn, TheRequestGoesOncePerDueDayAndNotBeforeTheGuideIsDone) {
    CSignRewardMgr& mgr = CSignRewardMgr::_instance();
    core::CPlayerMgr& player = core::CPlayerMgr::instance();
    // The two conditions are tried one at a time: first a sign-in is due but the guide is not
    // done, then the guide is done but no sign-in is due. The request goes out only when both
    // hold.
    player._bLoginSigin = true;
    player.m_iNoviceGuideLevel = 0;
    mgr.checkSignLoginAndRevRewardData();
    EXPECT_FALSE(mgr.sent()) << "the guide runs first";
    player.m_iNoviceGuideLevel = ui::DialogMgr::FINISH_LESSION;
    player._bLoginSigin = false;
    mgr.checkSignLoginAndRevRewardData();
    EXPECT_FALSE(mgr.sent()) << "no sign-in due";
    core::CPlayerMgr::instance()._bLoginSigin = true;
    mgr.checkSignLoginAndRevRewardData();
    EXPECT_TRUE(mgr.sent());
    // The request may still be queued or already sent, so the sum is compared: a move from one to
    // the other leaves it unchanged, while a second request would raise it.
    const size_t queued = ui::MsgQueueMgr::_instacne().queued() + ui::MsgQueueMgr::_instacne().sent();
    mgr.checkSignLoginAndRevRewardData();
    EXPECT_EQ(ui::MsgQueueMgr::_instacne().queued() + ui::MsgQueueMgr::_instacne().sent(), queued)
        << "a second check before the dialog closed sends nothing";
}

TEST_F(SignIn, DayThreeStampsPastDaysThenTodayAndCreditsTodaysFirstRewardOnCollect) {
    // Set so that the check at the end shows the closing dialog clearing it.
    core::CPlayerMgr::instance()._bLoginSigin = true;
    base::ByteArray message = reply(3, {{1, 5'000}, {1, 10'000}, {1, 7'000}, {4, 2}});
    CSignRewardMgr::_instance().revSignReward(message);
    CSignRewardControl& dialog = makeDialog();
    world.step();
    // Slots count from 0: 0 and 1 are the past days 1 and 2, and slot 2 is today. The past days
    // are stamped at the start, today only at MARK_ON.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(dialog.slot(i)->markShown() && dialog.slot(i)->maskShown()) << "past day " << i + 1;
    }
    EXPECT_FALSE(dialog.slot(2)->markShown());
    // The bound is a little under the expected count, so the test does not depend on the exact
    // frame.
    EXPECT_GE(ticksTo(dialog, Step::MARK_ON), 6) << "about 8 frames of INIT";
    EXPECT_TRUE(dialog.slot(2)->markShown() && dialog.slot(2)->stamping());
    // Called by hand in place of the stamp animation's end. The tick after it moves the dialog to
    // the next step, and the collect click below is followed by a tick in the same way.
    dialog.onWaitAniEnd();
    dialog.tickStep();
    EXPECT_EQ(dialog.step(), Step::OPEN_CLICK_COLLECT_BTN);
    dialog.onClickCollect();
    dialog.tickStep();
    // No toolbar here: the wash ends at once and the dialog closes with today's prize gone to the wallet's flight.
    EXPECT_FALSE(CUIRewardBox::pending()) << "the 7,000 coins flew";
    EXPECT_FALSE(core::CPlayerMgr::instance()._bLoginSigin);
    EXPECT_FALSE(CSignRewardMgr::_instance().sent());
}

TEST_F(SignIn, DayFiveOpensTheMysteryBoxBeforeCollect) {
    // Today's prize is the fifth list, 20 diamonds.
    base::ByteArray message = reply(5, {{1, 5'000}, {1, 10'000}, {2, 5}, {4, 2}, {2, 20}});
    CSignRewardMgr::_instance().revSignReward(message);
    CSignRewardControl& dialog = makeDialog();
    world.step();
    ticksTo(dialog, Step::MARK_ON);
    dialog.onWaitAniEnd();
    dialog.tickStep();
    // On day 5 the end of the stamp leads to a wait and then the box; on day 3 the same event
    // leads straight to the collect button.
    ASSERT_EQ(dialog.step(), Step::WAIT_DAY5_TIP);
    // Two seconds in at least 60 ticks means about 30 frames a second. The default limit of 100
    // ticks leaves room for that.
    EXPECT_GE(ticksTo(dialog, Step::DISPLAY_MYSERY_BOX_ANI_AND_CLOSE_FRAME), 60) << "about two seconds";
    EXPECT_TRUE(dialog.box()->tapHintShown());
    dialog.box()->onBoxInEnd();
    dialog.tickStep();
    ASSERT_EQ(dialog.step(), Step::OPEN_BTN_MYERYBOX_COLLIDER);
    // The tap on the box goes through the same handler as the collect button. At this step it
    // opens the box and credits nothing yet; the collect button's step comes after the opening.
    dialog.onClickCollect();
    dialog.tickStep();
    ASSERT_EQ(dialog.step(), Step::OPEN_MYSERY_BOX);
    EXPECT_FALSE(dialog.box()->tapHintShown());
    // The opening animation reports twice: this event shows the prize, and both events have come
    // before the tick that reaches the collect button's step.
    dialog.box()->onBoxOpenEnd();
    EXPECT_TRUE(dialog.box()->prizeShown()) << "End shows the prize";
    dialog.box()->onBoxOpenAppearOther();
    dialog.tickStep();
    EXPECT_EQ(dialog.step(), Step::OPEN_CLICK_COLLECT_BTN);
    EXPECT_EQ(dialog.flyStart(), dialog.box()->getTransFormBigPrizeKindBg()) << "the prize flies from the box";
}

TEST(SignInText, ValuesCarryGroupsAndCoinsADollarSign) {
    EXPECT_EQ(activities::signRewardText({ERewardType::WORLD_MONEY, 1'234'567}), "$1,234,567");
    // The thousands groups do not depend on the type; only coins get the sign.
    EXPECT_EQ(activities::signRewardText({ERewardType::DIAMOND, 1'500}), "1,500");
}

}  // namespace
