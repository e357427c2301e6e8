// The notice queue, its push switches and waits, and the big-win notices that wait for a head picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "lobby/Hooks.h"
#include "lobby/notice/ANoticeView.h"
#include "lobby/notice/CToolBarNoticeData.h"
#include "lobby/notice/NotificationLogger.h"
#include "lobby/toolbar/CLobbyToolbarPingingTip.h"
#include "ui/dialog/DialogMgr.h"

namespace {

using Lobby::NotificationLogger;
using Type = NotificationLogger::E_PUSH_TYPE;

/// Records what the queue shows; `done` is the banner sliding out.
class RecordingView : public Lobby::ANoticeView {
public:
    // Nothing to describe: no test sets a field of this view by name.
    static void describe(engine::Type<RecordingView>&) {}
    // Recording happens when a notice starts, and nothing here closes it, so the notice stays in
    // progress until the test calls done().
    void runActive(const NotificationLogger::Data& data) override { shown.push_back(data.m_sMainMessage); }
    // Closing the active notice makes the queue start the next one within the same call. The tests
    // rely on that and check `shown` right after done(), without a world step.
    void done() { closeActive(); }
    std::vector<std::string> shown;
};

// The queue and the settings are reached through static accessors and outlive a single test. SetUp
// therefore drops the old queue, turns both push switches on and attaches a new view. The view is
// set after the destroy so that it lands on the queue the test will use.
class Notices : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerType<RecordingView>("test::RecordingView");
    }
    void SetUp() override {
        Lobby::hooks() = {};
        core::hooks() = {};
        NotificationLogger::doDestroy();
        ui::DialogMgr::Clear();
        settings()._MsgPush(true);
        settings()._BigWinPush(true);
        view = &world.createObject("Notice").addComponent<RecordingView>();
        queue().setView(view);
    }
    // TearDown runs before the fixture's members are destroyed, so the queue is dropped while the
    // world and the view it was given still exist.
    void TearDown() override { NotificationLogger::doDestroy(); }
    static core::CSysSettingsMgr& settings() { return core::CGameMgr::_instacne()._sysSettingMgr(); }
    static NotificationLogger& queue() { return NotificationLogger::_instance(); }

    engine::World world;
    RecordingView* view = nullptr;
};

TEST_F(Notices, OneAtATimeInTheirOrderAndOnlyWhileTheirSwitchIsOn) {
    queue().addData({"first", Type::MSG, nullptr}, Type::MSG);
    queue().addData({"second", Type::MSG, nullptr}, Type::MSG);
    // The switch is off just for the next add and on again before the queue moves on. The notice
    // can thus be missing later only because the switch was read when it was added, not when its
    // turn came.
    settings()._BigWinPush(false);
    queue().addData({"big win while off", Type::Congratulation, nullptr}, Type::Congratulation);
    settings()._BigWinPush(true);
    EXPECT_EQ(view->shown, std::vector<std::string>{"first"});
    EXPECT_TRUE(queue().getInprogress());
    view->done();
    EXPECT_EQ(view->shown, (std::vector<std::string>{"first", "second"})) << "the next starts as the first goes";
    view->done();
    EXPECT_FALSE(queue().getInprogress());
    EXPECT_EQ(queue().queued(), 0u) << "a notice dropped by its switch stays dropped";
}

TEST_F(Notices, SpinAndSceneChangeHoldThemBack) {
    // The hook below captures this flag by reference, so changing it later changes the answer the
    // queue gets.
    bool spinning = true;
    Lobby::hooks().isSpinning.connect([&] { return spinning; });
    queue().addWaitQueueData({"mission done", Type::MSG, nullptr}, Type::MSG);
    queue().addData({"friend", Type::MSG, nullptr}, Type::MSG);
    EXPECT_EQ(view->shown, std::vector<std::string>{"friend"}) << "only the notice that may disturb a spin waits";
    EXPECT_EQ(queue().waitingForSpin(), 1u);
    view->done();

    // The view is idle after done(), and the spin ends after the scene change has begun. The scene
    // change is then the one thing left that can hold "mission done" back.
    ui::DialogMgr::StartChangingScene(ui::EExcutedScene::GAME);
    spinning = false;
    queue().waitQueueToDataQueue();
    // A frame has to run before the check, since an unchanged list would prove nothing if the
    // queue had not had its chance to start the notice.
    world.step(false);
    EXPECT_EQ(view->shown.size(), 1u) << "nothing starts while the scene changes";
    ui::DialogMgr::FinishChangingScene();
    world.step(false);
    EXPECT_EQ(view->shown, (std::vector<std::string>{"friend", "mission done"}));
}

TEST_F(Notices, ABigWinWaitsForItsPlayersPicture) {
    std::vector<int> heads;
    std::vector<std::string> socialPictures;
    // The two events play the source of the pictures: the watch hooks put the builder's callbacks
    // into them, and the test raises them when a picture is to arrive.
    base::Event<core::SpritePtr, uint8_t> headArrived;
    base::Event<core::SpritePtr, std::string> socialArrived;
    core::Hooks& h = core::hooks();
    h.getBuiltInHead.add([&](int head) { heads.push_back(head); });
    h.getSocialHead.add([&](std::string id) { socialPictures.push_back(id); });
    h.watchBuiltInHeads.add([&](base::Callback<core::SpritePtr, uint8_t> cb) { headArrived.add(cb); });
    h.unwatchBuiltInHeads.add([&](base::Callback<core::SpritePtr, uint8_t> cb) { headArrived.remove(cb); });
    h.watchSocialHeads.add([&](base::Callback<core::SpritePtr, std::string> cb) { socialArrived.add(cb); });
    auto& builder = Lobby::CToolBarNoticeData::_instacne();
    builder.init();

    // The account prefix and the head number choose the picture. "2@9001" with head 0 asks for
    // social picture "9001", "2@9002" with head 5 asks for numbered head 5, and "3@9003" with head
    // 0 asks for numbered head 0, so `heads` becomes {5, 0}.
    builder.addBigWinNotiveData("social", "2@9001", Type::Congratulation, {0, 0});
    builder.addBigWinNotiveData("social with a head", "2@9002", Type::Congratulation, {5, 0});
    builder.addBigWinNotiveData("guest", "3@9003", Type::Congratulation, {0, 0});
    EXPECT_EQ(socialPictures, std::vector<std::string>{"9001"});
    EXPECT_EQ(heads, (std::vector<int>{5, 0}));
    EXPECT_TRUE(view->shown.empty());

    // A null picture releases its notice as well, and just the one waiting for head 5. It was
    // added second but shows first, so the order of arrival decides.
    headArrived.raise(nullptr, 5);
    EXPECT_EQ(view->shown, std::vector<std::string>{"social with a head"});
    view->done();
    socialArrived.raise(nullptr, "9001");
    EXPECT_EQ(view->shown.back(), "social");
    view->done();
    headArrived.raise(nullptr, 0);
    EXPECT_EQ(view->shown.back(), "guest") << "head 0 of a guest is the numbered head, not the social picture";
    EXPECT_TRUE(builder.pending().empty());
}

TEST(RedDots, AKindBeyondTheLastChangesNothing) {
    using Lobby::CLobbyToolbarPingingTipMgr;
    using Lobby::E_LOBBY_PINYING;
    CLobbyToolbarPingingTipMgr::doDestroy();
    CLobbyToolbarPingingTipMgr::setToolBarUpTip(E_LOBBY_PINYING::MAIL, true);
    // 5 lies outside the named kinds, hence the cast. Writing it must leave MAIL set, and reading
    // it gives false.
    CLobbyToolbarPingingTipMgr::setToolBarUpTip(static_cast<E_LOBBY_PINYING>(5), true);
    EXPECT_TRUE(CLobbyToolbarPingingTipMgr::getToolBarUpTip(E_LOBBY_PINYING::MAIL));
    EXPECT_FALSE(CLobbyToolbarPingingTipMgr::getToolBarUpTip(static_cast<E_LOBBY_PINYING>(5)));
    CLobbyToolbarPingingTipMgr::doDestroy();
    EXPECT_FALSE(CLobbyToolbarPingingTipMgr::getToolBarUpTip(E_LOBBY_PINYING::MAIL)) << "the flags are per login";
}

}  // namespace
