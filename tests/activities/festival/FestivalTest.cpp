// The festival events: the activities the server announces, the prize request and its replies, and the gift game's
// steps on its real screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/ActivitiesTypes.h"
#include "activities/festival/CFestivalActivitesDataMgr.h"
#include "activities/festival/FestivalBanner.h"
#include "activities/festival/FestivalGame.h"
#include "activities/rewardbox/CUIRewardBox.h"
#include "base/ByteArray.h"
#include "base/Lifetime.h"
#include "base/ServiceHardSocket.h"
#include "core/CoreTypes.h"
#include "core/board/CBlackBoardMode.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/report/ErrorLogReport.h"
#include "core/timers/RealTime.h"
#include "engine/app/AppTypes.h"
#include "engine/bundle/BundleAssets.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/Hooks.h"
#include "flow/messages/EventMessages.h"
#include "testkit/LoadingOverlay.h"
#include "testkit/PackedBundles.h"
#include "testkit/PackedScreen.h"
#include "testkit/ServiceLink.h"
#include "ui/dialog/CGenerallyDialogView.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/MsgBoxData.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace {

using activities::CFestivalActiviteControl;
using activities::CFestivalActivitesDataMgr;
using activities::CFestivalGameView;
using Step = CFestivalActiviteControl::E_STEP;

/// [214, 1] from its fields on: map level, seconds, prize number.
base::ByteArray announcement(int level, int seconds, const std::string& prize) {
    // Level and seconds take two bytes each, so an announcement can run for at most 65,535
    // seconds. The prize number carries its own length and needs no end mark.
    base::ByteArray m;
    m.writeI(level, 2);
    m.writeI(seconds, 2);
    m.writeBytes(base::ServiceHardSocket::stringToBytesWithLength(prize));
    return base::ByteArray(m.bytes());
}

/// A prize reply from byte 3 on: the prize number, then (type, amount) per prize.
base::Bytes prizeBody(const std::string& prize, const std::vector<std::pair<int, uint32_t>>& prizes) {
    base::ByteArray m;
    m.writeBytes(base::ServiceHardSocket::stringToBytesWithLength(prize));
    for (const auto& [type, amount] : prizes) {
        m.writeI(type, 1);
        // The cast keeps the bits: an amount above 2,147,483,647 turns negative as an int, yet its
        // four bytes are the same.
        m.writeI(static_cast<int>(amount), 4);
    }
    return m.bytes();
}

class Festival : public ::testing::Test {
protected:
    // The app types are registered here as well, before the packed screens of the later tests are
    // built from their templates.
    static void SetUpTestSuite() {
        testkit::registerScreenTypes();
        core::registerCoreTypes();
        engine::registerAppTypes();
        activities::registerActivitiesTypes();
    }
    // The overlay gets one frame to wake, and the lock callbacks are in place before the scene is
    // set. Tests therefore begin on the lobby map with the map free.
    Festival() {
        testkit::installLoadingOverlay(world.createObject("Start"), shelf);
        world.step(false);
        // The first two callbacks stand for the map's lock and unlock and write to `locked`; the
        // third says that the map is not rolling, so nothing waits for it to stop.
        ui::DialogMgr::RegisterScreenCtrl(base::Callback<>(screen, [this] { locked = true; }),
                                          base::Callback<>(screen, [this] { locked = false; }),
                                          [](bool& rolling) { rolling = false; });
        ui::DialogMgr::StartChangingScene(ui::EExcutedScene::LOBBYMAP);
        ui::DialogMgr::FinishChangingScene();
    }
    // The model, reward box, dialog callbacks, overlay and hooks outlive the fixture, and the
    // callbacks write into it. They are cleared here while its members still exist.
    ~Festival() override {
        CFestivalActivitesDataMgr::doDestroy();
        activities::CUIRewardBox::reset();
        ui::DialogMgr::UnregisterAllEvent();
        ui::DialogMgr::Clear();
        ui::UILoading::Cancel();
        flow::hooks() = {};
    }
    static CFestivalActivitesDataMgr& model() { return CFestivalActivitesDataMgr::_instance(); }
    static void announce(int level, int seconds, const std::string& prize) {
        base::ByteArray reader = announcement(level, seconds, prize);
        model().revActivitesDataAndOpenBanner(reader);
    }
    // The content may stand anywhere in an entry, but the trace must be its whole last field: the
    // tab in front keeps a longer name with the same ending from matching.
    bool reportedAs(const core::ErrorLogReport& reporter, const std::string& content, const std::string& trace) {
        for (const std::string& entry : reporter.reports())
            if (entry.find(content) != std::string::npos && entry.ends_with("\t" + trace)) return true;
        return false;
    }

    testkit::TemplateShelf shelf;
    engine::World world;
    base::Lifetime screen;
    testkit::ServiceLink link{std::nullopt};
    std::vector<base::Bytes>& sent = link.sent;
    bool locked = false;
};

TEST_F(Festival, ActivitiesKeepArrivalOrderAndTheOldestPicksTheScreens) {
    // Six levels make a block: 6 is still in 1 and 7 opens 2, while 60 gives (60 - 1) / 6 + 1 =
    // 10. Level 0 counts as block 1.
    const std::pair<int, int> blocks[] = {{0, 1}, {6, 1}, {7, 2}, {12, 2}, {13, 3}, {60, 10}};
    for (const auto& [level, block] : blocks) EXPECT_EQ(CFestivalActivitesDataMgr::mapBlockOf(level), block) << level;
    // The index is the number after the first underscore, up to the next underscore or the end. No
    // underscore, nothing between two, or a letter after the digit gives 0.
    const std::pair<const char*, int> indexes[] = {{"x_2_y", 2}, {"x_1", 1},    {"x2y", 0},
                                                   {"x__y", 0},  {"x_2a_y", 0}, {"", 0}};
    for (const auto& [prize, index] : indexes)
        EXPECT_EQ(CFestivalActivitesDataMgr::indexOfPrizeNumber(prize), index) << prize;

    int banners = 0;
    model().addDelegateActiviteBanner(base::Callback<>(screen, [&] { ++banners; }));
    EXPECT_EQ(CFestivalActivitesDataMgr::_getEventIndex(), 0) << "none known";
    announce(13, 65, "spring_2_7");
    // 3725 s is 62 * 60 + 5, so the text reads 62:05 and not 01:02:05.
    announce(3, 3725, "spring_1_8");
    announce(13, 65, "spring_2_7");
    EXPECT_EQ(banners, 2) << "a known prize number is ignored";
    ASSERT_EQ(model().activities().size(), 2u);
    const auto& first = *model().activities()[0];
    // The announced level 13 is kept as its block: (13 - 1) / 6 + 1 = 3.
    EXPECT_EQ(first.m_iMapPos, 3);
    EXPECT_EQ(first._sCountDown(), "01:05");
    EXPECT_EQ(model().activities()[1]->_sCountDown(), "62:05") << "minutes are not capped";
    // The oldest activity is spring_2_7, so the index is 2, although an activity with index 1
    // arrived after it.
    EXPECT_EQ(CFestivalActivitesDataMgr::_getEventIndex(), 2) << "the oldest's festival";
}

TEST_F(Festival, AnyGiftClaimsTheOldestActivityAndLocksTheMapUntilTheReply) {
    // Collects the reports written while the replies below are read; reportedAs() looks through
    // its list.
    auto& reporter = world.createObject("Reports").addComponent<core::ErrorLogReport>();
    model().sendGetPrize();
    EXPECT_TRUE(sent.empty()) << "nothing to claim";
    announce(1, 600, "a_1_1");
    announce(1, 600, "b_1_2");
    model().sendGetPrize();
    // The claim is {214, 2} followed by the prize number with its length. It names a_1_1, the
    // first announced, and b_1_2 is left alone.
    base::Bytes request{214, 2};
    const base::Bytes text = base::ServiceHardSocket::stringToBytesWithLength("a_1_1");
    request.insert(request.end(), text.begin(), text.end());
    ASSERT_EQ(sent, std::vector<base::Bytes>{request});
    EXPECT_TRUE(locked);
    EXPECT_TRUE(ui::UILoading::IsShow());

    // A refusal ([214, 2, 0]) releases the map.
    core::CPlayerMgr::instance().m_iNoviceGuideLevel = ui::DialogMgr::FINISH_LESSION;
    // No prize hook is installed yet, so the release of the map on a refusal does not depend on
    // the festival model reading the reply.
    flow::EventMessages::onFestivalActivities(base::ByteArray(base::Bytes{214, 2, 0}));
    EXPECT_FALSE(locked);
    EXPECT_FALSE(ui::UILoading::IsShow());

    // One reply and what should come of it. `body` starts at byte 3, behind {214, 2, 1}. With
    // neither `report` nor `cut` set, the reply is expected to pay.
    struct Case {
        const char* what;
        base::Bytes body;
        const char* report;  // none: paid, or not read at all
        bool cut = false;    // cut short inside the activity's number: not read, so no report
    };
    const base::Bytes named = prizeBody("a_1_1", {});
    // The paying reply comes last on purpose: until then the count of started games must stay 0,
    // and the first activity must not have received prizes. Two prizes are refused and three
    // accepted, and the unknown activity's report lists the numbers the client knows.
    const Case cases[] = {
        {"cut short", base::Bytes(named.begin(), named.begin() + 3), nullptr, true},
        {"two prizes", prizeBody("a_1_1", {{1, 500}, {1, 100}}), "[214 2]獎勵封包長度不正確:"},
        {"an unknown activity", prizeBody("z_1_9", {{1, 500}, {1, 100}, {2, 3}}),
         "[214 2] 無法取得對應活動編號:serverNumberz_1_9 client:a_1_1 b_1_2 "},
        {"three prizes", prizeBody("a_1_1", {{1, 500}, {1, 100}, {2, 3}}), nullptr},
    };
    int games = 0;
    model().AddDelegateValentineDay_RevPrizeEnd(base::Callback<>(screen, [&] { ++games; }));
    for (const Case& c : cases) {
        // Set by hand, as a claim would have done, so that a release by this very reply can be
        // told from one left over from the round before.
        locked = true;
        sent.clear();
        base::Bytes whole{214, 2, 1};
        whole.insert(whole.end(), c.body.begin(), c.body.end());
        // Added for one reply and cleared after it; otherwise the second reply would be read by
        // two handlers.
        flow::hooks().revGetPrizeData.add(
            [](base::ByteArray& reader) { CFestivalActivitesDataMgr::_instance().revGetPrizeData(reader); });
        flow::EventMessages::onFestivalActivities(base::ByteArray(whole));
        flow::hooks().revGetPrizeData.clear();
        // The server paid the first prize before it answered: one the client cannot show asks for the counts.
        const std::vector<base::Bytes> counts{base::Bytes{10, 255}};
        // `||` binds before `?:`, so the counts are expected for a reply cut short and for a
        // reported one, and nothing is sent for the paid one.
        EXPECT_EQ(sent, c.cut || c.report ? counts : std::vector<base::Bytes>{}) << c.what;
        if (c.cut) {
            EXPECT_FALSE(locked) << c.what;
            EXPECT_EQ(games, 0) << c.what;
            continue;
        }
        if (c.report) {
            EXPECT_FALSE(locked) << c.what;
            EXPECT_TRUE(reportedAs(reporter, c.report, "CValentineDayMgr.revGetPrizeData")) << c.what;
            EXPECT_EQ(games, 0) << c.what;
            continue;
        }
        EXPECT_EQ(games, 1) << c.what;
        const auto& paid = *model().activities()[0];
        // The first prize is kept apart from the rest: 500 is the main score, and 100 and 3 follow
        // in the reply's order.
        EXPECT_EQ(paid.getPrizeScore(), 500u);
        EXPECT_EQ(paid.getListOtherPrizeScore(), (std::vector<uint32_t>{100, 3}));
        EXPECT_EQ(paid.getPrizeRewardItem()->type, UIRewardBox::ERewardType::WORLD_MONEY);
        // The reply named a_1_1, so b_1_2 must still have no prizes.
        EXPECT_TRUE(model().activities()[1]->m_listPrizeData.empty());
    }
    core::CPlayerMgr::instance().m_iNoviceGuideLevel = 0;
}

TEST_F(Festival, TheChosenBoxShowsTheFirstPrizeAndTheOthersSixtyFramesLater) {
    ASSERT_NE(std::getenv("MARLOWEN_PACKED"), nullptr) << "MARLOWEN_PACKED is not set (./check sets it)";
    auto assets = engine::BundleAssets::create();
    // A bundle that cannot be opened is skipped here. If that leaves the screen's template out,
    // the assertion below stops the test before anything is built.
    for (const char* name :
         {"kit", "festivalart", "festivalgiftbox1", "festivalgiftrow1", "festivalgiftopen1", "prelobbyeventgame1"})
        if (auto bundle = testkit::openPacked(name)) assets->add(bundle);
    auto dialog = assets->templateOf("prelobbyeventgame1");
    ASSERT_TRUE(dialog);
    announce(1, 600, "e_1_1");
    announce(1, 600, "e_1_2");
    base::ByteArray reply(prizeBody("e_1_1", {{1, 500}, {2, 5}, {4, 2000}}));  // coins, diamonds, tickets
    // The prizes have to be known before the screen is built, because the view picks up its
    // activity when it wakes and takes it out of the list.
    model().revGetPrizeData(reply);

    engine::Object& root = world.instantiate(*dialog);
    world.step(false);
    auto* view = root.getComponent<CFestivalGameView>();
    auto* control = root.getComponent<CFestivalActiviteControl>();
    ASSERT_TRUE(view && control);
    EXPECT_TRUE(view->showAsked()) << "the gift game brings itself on screen";
    // The view now holds the activity itself; the one left in the list is e_1_2, which has no
    // prizes yet.
    ASSERT_TRUE(view->activity());
    EXPECT_EQ(view->activity()->m_sPrizeNumber, "e_1_1");
    ASSERT_EQ(model().activities().size(), 1u) << "the played activity leaves the list";
    EXPECT_FALSE(view->acceptButton()->object().activeSelf());

    auto* row = dynamic_cast<activities::CFestivalGiftRow*>(view->giftBox());
    ASSERT_NE(row, nullptr);
    // Gives the text of a box's amount, or "hidden" while it is not shown, so one comparison
    // checks both.
    const auto amount = [&](size_t box) {
        auto* gift = row->box(box);
        return gift->amountShown()
                   ? gift->object().findChild("Amount")->getComponent<UITools::UIModifiedCharGenerator>()->_sWords()
                   : std::string("hidden");
    };
    // Boxes count from 0, so this is index 2. The first prize must go to the box that was tapped
    // and not to the first in the row.
    auto* third = row->box(2)->object().findChild("BtnClick")->getComponent<engine::Button>();
    ASSERT_TRUE(third->click());
    EXPECT_FALSE(row->box(0)->object().findChild("BtnClick")->getComponent<engine::Button>()->click())
        << "a second tap does nothing";
    EXPECT_EQ(control->step(), Step::WAIT_SHOW_PRIZE_BOX_OPEN_EFFECT);
    EXPECT_EQ(row->box(2)->picture(), 4) << "the egg opens";
    // The burst is given at most 200 frames; if it did not end, the step check below would fail
    // instead of the test running on forever.
    int frames = 0;
    while (control->step() != Step::OPEN_GIFT_BOX && frames++ < 200) world.step(false);
    ASSERT_EQ(control->step(), Step::OPEN_GIFT_BOX) << "the burst's end opens the egg";
    EXPECT_EQ(amount(2), "500");
    EXPECT_EQ(amount(0), "hidden");
    frames = 0;
    while (control->step() == Step::OPEN_GIFT_BOX) world.step(false), ++frames;
    // Sixty frames of waiting and the one that moves to the next step make 61. A change to the
    // delay changes this number.
    EXPECT_EQ(frames, 61);
    // The other prizes fill the untouched boxes from the left: 5 goes to box 0 and 2000 to box 1,
    // written with a comma.
    EXPECT_EQ(amount(0), "5");
    EXPECT_EQ(amount(1), "2,000");
    // The chosen amount has grown back into the size the others show, which leaves the picture of its kind clear.
    const auto scale = [&](size_t box) {
        // The chosen amount is animated, so its final scale is compared with the boxes that were
        // not tapped.
        return row->box(box)->object().findChild("Amount")->transform().localScale();
    };
    EXPECT_FLOAT_EQ(scale(2).x, scale(0).x);
    EXPECT_FLOAT_EQ(scale(2).y, scale(1).y);
    EXPECT_FLOAT_EQ(scale(0).x, 0.5f) << "the box's own size for its amount";
    // Each amount says what it is by its picture, the chosen box's too.
    const auto kind = [&](size_t box) {
        auto* picture = row->box(box)->object().findChild("Kind")->getComponent<engine::Image>();
        return row->box(box)->kindShown() && picture->sprite() ? picture->sprite()->name : std::string("hidden");
    };
    // The picture follows the prize's type, not the box's place: type 1 is the coin in box 2, type
    // 2 the diamond in box 0, type 4 the ticket in box 1.
    EXPECT_NE(kind(2).find("coin"), std::string::npos) << kind(2);
    EXPECT_NE(kind(0).find("diamond"), std::string::npos) << kind(0);
    EXPECT_NE(kind(1).find("ticket"), std::string::npos) << kind(1);
    world.step(false);
    EXPECT_EQ(control->step(), Step::WAIT_CLICK_ACCEPT);
    EXPECT_TRUE(view->acceptButton()->object().activeSelf()) << "one frame after the other prizes";
}

TEST_F(Festival, ABannerInAMachineAsksBeforeLeavingAndItsRunOutTimeClosesIt) {
    ASSERT_NE(std::getenv("MARLOWEN_PACKED"), nullptr) << "MARLOWEN_PACKED is not set (./check sets it)";
    auto assets = engine::BundleAssets::create();
    for (const char* name : {"kit", "festivalart", "prelobbyeventbanner2"})
        if (auto bundle = testkit::openPacked(name)) assets->add(bundle);
    auto banner = assets->templateOf("prelobbyeventbanner2");
    ASSERT_TRUE(banner);
    core::CMessageLibrary::getInstance().SetLibraryTranslation("2011\tLeave?");
    float now = 0;
    core::RealTime::setSource([&now] { return now; });
    // The times differ so that they can run out apart: after 31 seconds the second activity is
    // over and the first still has 34 left.
    announce(1, 65, "v_2_1");
    announce(1, 30, "v_2_2");
    // The scene is set to a machine before the banner is built, because there Go must ask first.
    ui::DialogMgr::StartChangingScene(ui::EExcutedScene::GAME);
    ui::DialogMgr::FinishChangingScene();

    engine::Object& first = world.instantiate(*banner);
    world.step(false);
    auto* view = first.getComponent<activities::CValentineDayBannerView>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->activity(), model().activities()[0]) << "the oldest without a banner";
    EXPECT_EQ(first.findChild("Body/Time/Digits")->getComponent<UITools::UIModifiedCharGenerator>()->_sWords(),
              "01:05");
    ASSERT_TRUE(first.findChild("Body/BtnGo")->getComponent<engine::Button>()->click());
    std::shared_ptr<ui::MsgBoxData> question;
    for (const ui::DialogPtr& r : ui::DialogMgr::waiting())
        if (auto box = std::dynamic_pointer_cast<ui::MsgBoxData>(r)) question = box;
    ASSERT_NE(question, nullptr) << "inside a machine Go asks first";
    EXPECT_EQ(question->_SMsgBoxInfo().m_sMessage, "Leave?");
    EXPECT_EQ(question->_SMsgBoxInfo().m_eType, ui::EMsgBoxType::MsgBoxType_OkCancel);
    // Runs what the OK button would run, without building the box on screen.
    question->_SMsgBoxInfo().m_OkEvent();
    // The return is only noted as waiting on the board and does not happen at once, so a running
    // machine can finish first.
    EXPECT_EQ(core::CBlackBoardMode::getObjectStatus(core::ERecordObject::WAIT_GAME_END_GOBACK_LOBBY),
              core::ERecordStatus::WAITING)
        << "OK returns to the lobby once the machine is idle";
    // The board keeps its state beyond this test, so the waiting return is withdrawn before the
    // second banner is tried.
    core::CBlackBoardMode::setObjectStatus(core::ERecordObject::WAIT_GAME_END_GOBACK_LOBBY, core::ERecordStatus::NONE);

    // The second banner takes the second activity; its time running out removes that activity.
    engine::Object& second = world.instantiate(*banner);
    world.step(false);
    auto* next = second.getComponent<activities::CValentineDayBannerView>();
    // The first banner still holds the oldest activity, so a second one built from the same
    // template has to take the next.
    ASSERT_EQ(next->activity(), model().activities()[1]);
    // 31 s is past the second activity's 30 s and short of the first's 65 s, so one frame may
    // remove v_2_2 and must keep v_2_1.
    now = 31;
    world.step(false);
    ASSERT_EQ(model().activities().size(), 1u) << "the run-out activity is gone";
    EXPECT_EQ(model().activities()[0]->m_sPrizeNumber, "v_2_1");
    // The clock reads the local `now` and has to let go of it before the test ends.
    core::RealTime::setSource(nullptr);
    core::CMessageLibrary::ClearLibrary();
}

}  // namespace
