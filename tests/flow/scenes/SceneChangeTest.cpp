// Scene changes on a stepped world: the game number and dialog scene of each kind of scene, the stop of every load
// job on the way to the login scene, the wait for open dialogs before a slot game, a repeated request, a scene the
// host does not offer, and the exits' questions and logout commands.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "../../net/connection/Rig.h"
#include "assets/download/AfterLoginRun.h"
#include "assets/download/CVerification.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "core/messages/CMessageLibrary.h"
#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "core/settings/Preferences.h"
#include "engine/anim/AnimTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "flow/FlowTypes.h"
#include "flow/Hooks.h"
#include "flow/protocol/MyMainController.h"
#include "flow/scenes/CGameProcess.h"
#include "flow/scenes/CGameSelectUnitGroup.h"
#include "flow/scenes/CLoadSceneProcess.h"
#include "testkit/LogCapture.h"
#include "ui/DialogTypes.h"
#include "ui/WidgetTypes.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/msgbox/MsgBoxData.h"

namespace {

using assets::CExcutionStatusManager;
using flow::CGameProcess;
using flow::CLoadSceneProcess;
using flow::MyMainController;
using ui::DialogMgr;
using ui::EExcutedScene;

// Drives scene changes by hand and reads their effects from the game numbers reported to a hook,
// the registered job chains, the dialog lists and the bytes a fake socket took. Two times run
// apart: frames() steps the world and the dialogs, while runNetwork() advances the manual clock
// and the controller. The controller, dialogs, jobs, versions and hooks are reached through static
// functions, so the fixture sets them up before each test and clears them after it. Job chains are
// registered but never run, so their count tells whether a change went ahead.
class SceneChange : public ::testing::Test {
protected:
    SceneChange() {
        engine::registerSceneTypes();
        engine::registerUiTypes();
        engine::registerAnimTypes();
        ui::registerWidgetTypes();
        ui::registerDialogTypes();
        flow::registerFlowTypes();
        flow::hooks() = {};
        flow::hooks().currentGameNumber.add([this](int number) { games.push_back(number); });
        DialogMgr::DoDestroy();
        CExcutionStatusManager::doDestroy();
        CExcutionStatusManager::setTaskStarter([](engine::Task) {});  // chains are registered, not run
        // GameService009 is absent from this list, which is what makes it a scene that is not
        // offered. The names are in lower case, yet the tests ask for mixed case, such as
        // GameService003 for gameservice003.
        assets::CVerification::GetInstance().onInitVersionList(
            "Version,2.17\nprelogin,00000000,1,1,Android\nprelobby,00000000,1,1,Android\n"
            "gameservice003,00000000,1,0,Android\n",
            "VersionAndroid.ver");
        core::CMessageLibrary::ClearLibrary();
        core::CMessageLibrary::getInstance().SetLibraryTranslation("2008\tFiles missing\n2004\tLeave?");
        // The controller owns the socket this maker returns, and the fixture keeps only a plain
        // pointer to it. Each call overwrites that pointer, so `socket` is good only for the
        // controller made last and only while that one lives.
        MyMainController::configure({.clock = &clock, .transport = {{{"10.0.0.1", 13200}}, 1, {}}, .socket = [this] {
                                         auto fake = std::make_unique<rig::FakeSocket>(clock);
                                         socket = fake.get();
                                         return fake;
                                     }});
        scenes = &world.createObject("XMain").addComponent<CLoadSceneProcess>();
        // One step before any test, so that the component has started when the first scene is
        // asked for.
        world.step(false);
    }
    ~SceneChange() override {
        // The controller goes before the members do, because its socket uses `clock`. Only then is
        // the configuration emptied, which drops the maker that captured this fixture.
        MyMainController::disposeCurrent();
        MyMainController::configure({});
        CExcutionStatusManager::setTaskStarter({});
        CExcutionStatusManager::doDestroy();
        assets::CVerification::Destroy();
        DialogMgr::DoDestroy();
        // Connected lambdas capture the fixture or a test's locals, so none may stay behind for
        // the next test.
        flow::hooks() = {};
    }
    void frames(int count) {
        // The manual clock stands still here, so a scene change gets past its waits by world steps
        // alone.
        for (int i = 0; i < count; ++i) {
            world.step(false);
            DialogMgr::UpdateDlgListData();
        }
    }
    /// `ms` of network steps of 20 ms, with the engine tick every 100 ms.
    void runNetwork(int ms) {
        for (int t = 0; t < ms; t += 20) {
            clock.advance(base::Millis(20));
            MyMainController::stepCurrent();
            // Counted from the start of each call: 100 ms makes five steps, t = 0 to 80, with one
            // tick at t = 80, and 200 ms makes two ticks, at 80 and 180. A call shorter than 100
            // ms gives no tick. A controller must be current, as the tick is called on it
            // directly.
            if ((t / 20) % 5 == 4) MyMainController::_myMainController()->graphicThreadTick();
        }
    }
    // The task starter drops every chain unrun, so an entry does not vanish by finishing; a lower
    // count means that something removed it.
    size_t chains() const { return CExcutionStatusManager::_Instance().entries().size(); }
    std::shared_ptr<ui::MsgBoxData> waitingBox() const {
        // Both lists are searched, the waiting one first, so a box is found whether or not a frame
        // has opened it. Records of other kinds fail the cast and are passed over; null means
        // there is no message box at all.
        for (const auto* list : {&DialogMgr::waiting(), &DialogMgr::opened()})
            for (const auto& record : *list)
                if (auto box = std::dynamic_pointer_cast<ui::MsgBoxData>(record)) return box;
        return nullptr;
    }

    testkit::LogCapture logs;
    base::ManualClock clock;
    rig::FakeSocket* socket = nullptr;
    engine::World world;
    CLoadSceneProcess* scenes = nullptr;
    std::vector<int> games;
};

TEST_F(SceneChange, EachKindOfSceneEntersWithItsNumberAndDialogScene) {
    struct Case {
        const char* scene;
        int asked;
        int entered;
        EExcutedScene dialogs;
    };
    // The lobby and the login have fixed numbers whatever the caller asks: 0 becomes 1 and 5
    // becomes 0. A game keeps its own, 3. No case names the scene before it, since a repeated
    // request would be ignored.
    for (const Case& c : {Case{"preLobby", 0, 1, EExcutedScene::LOBBYMAP}, Case{"preLogin", 5, 0, EExcutedScene::LOGIN},
                          Case{"GameService003", 3, 3, EExcutedScene::GAME}}) {
        games.clear();
        scenes->loadSceneWithLoading(c.scene, c.asked);
        frames(5);
        // Comparing the whole list also proves that the number is reported once per change, not
        // merely that it is right.
        EXPECT_EQ(games, std::vector<int>{c.entered}) << c.scene;
        EXPECT_EQ(DialogMgr::_eMoveToScene(), c.dialogs) << c.scene;
        EXPECT_EQ(CLoadSceneProcess::dialogSceneOf(c.entered), c.dialogs);
        EXPECT_EQ(scenes->currentSence(), c.scene);
    }
    EXPECT_EQ(CLoadSceneProcess::dialogSceneOf(2), EExcutedScene::PRESEVICE);
}

TEST_F(SceneChange, TheLoginSceneStopsEveryJobAtOnceAndRebuildsTheController) {
    bool stopped = false;
    // The callback sets the flag when the job is stopped. It cannot be set by the job running,
    // because chains are not run here.
    CExcutionStatusManager::_Instance().addData(assets::AfterLoginRun::create([&] { stopped = true; }),
                                                CExcutionStatusManager::ESceneType::OTHER);
    MyMainController* before = &MyMainController::replaceCurrent();
    int lobbiesDestroyed = 0;
    flow::hooks().destroyLobby.add([&] { ++lobbiesDestroyed; });

    scenes->loadSceneWithLoading("preLogin", 5);
    // No frame has passed yet, so this holds only if the stop happens inside the call itself.
    EXPECT_TRUE(stopped) << "jobs stop before the change's first wait";
    EXPECT_EQ(chains(), 0u);
    EXPECT_EQ(MyMainController::_myMainController(), before) << "the controller waits 0.1 s";
    // Four frames outlast the 0.1 s wait.
    frames(4);
    EXPECT_NE(MyMainController::_myMainController(), nullptr);
    EXPECT_EQ(MyMainController::_myMainController()->mainService(), nullptr);
    EXPECT_EQ(lobbiesDestroyed, 1);
    // This is the login scene's own chain, registered after the stop; the job added above would
    // have made it two.
    EXPECT_EQ(chains(), 1u);
}

TEST_F(SceneChange, ASlotGameWaitsForTheLastDialogAndAtLeastOneFrame) {
    scenes->loadSceneWithLoading("GameService003", 3);
    EXPECT_EQ(chains(), 0u);
    frames(1);
    EXPECT_EQ(chains(), 1u) << "with no dialog open, one frame";
}

TEST_F(SceneChange, ARepeatedRequestChangesNothing) {
    scenes->loadSceneWithLoading("preLobby", 1);
    frames(1);
    ASSERT_EQ(chains(), 1u);
    // Forgets the first request's number, so that an empty list below speaks for the second
    // request alone.
    games.clear();
    scenes->loadSceneWithLoading("preLobby", 1);
    frames(3);
    EXPECT_EQ(chains(), 1u);
    EXPECT_TRUE(games.empty());
    EXPECT_TRUE(logs.contains("CurrentSence == preLobby"));

    // Nor does one for the login scene while on it: its jobs go on.
    scenes->loadSceneWithLoading("preLogin", 0);
    // Lets the login scene become current first. The job is added only afterwards, because the
    // change to the login would have stopped it.
    frames(4);
    bool stopped = false;
    CExcutionStatusManager::_Instance().addData(assets::AfterLoginRun::create([&] { stopped = true; }),
                                                CExcutionStatusManager::ESceneType::OTHER);
    scenes->loadSceneWithLoading("preLogin", 0);
    // The check for a repeated scene therefore has to come before the stop of the jobs.
    EXPECT_FALSE(stopped);
}

TEST_F(SceneChange, ASceneTheHostDoesNotOfferSaysSoAndItsOkLeadsBackToTheLogin) {
    scenes->loadSceneWithLoading("GameService009", 9);
    frames(2);
    EXPECT_EQ(chains(), 0u);
    auto box = waitingBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->_SMsgBoxInfo().m_sMessage, "Files missing");
    EXPECT_EQ(box->_ePriority(), ui::EPriority::HIGHEST);
    // Calling the event stands for the press of OK.
    box->_SMsgBoxInfo().m_OkEvent();
    frames(4);
    EXPECT_EQ(scenes->currentSence(), "preLogin");
    // Only the login's 0 was reported: the refused scene's 9 never reached the hook.
    EXPECT_EQ(games, std::vector<int>{0});
}

TEST_F(SceneChange, BackToLoginSendsTheLogoutOnlyWhenTheClientEndsTheLogin) {
    for (const std::string reason : {"ConnectionError", ""}) {
        MyMainController& controller = MyMainController::replaceCurrent();
        controller.Login("", "", "");
        // The line must be up before BackToLogin, or there would be no connection to send a logout
        // over.
        runNetwork(100);
        socket->deliver({112, 1, 2, 3, 4, 5, 6, 7, 8});
        runNetwork(200);
        // Drops what the login itself sent, so the count below covers BackToLogin only.
        socket->sent.clear();
        CGameProcess::_instance().BackToLogin(reason);
        // An empty reason means the client ends the login and sends one logout. With
        // ConnectionError the line is already lost, so none is sent.
        EXPECT_EQ(socket->sentWith(33).size(), reason.empty() ? 1u : 0u) << reason;
        frames(4);
    }
}

TEST_F(SceneChange, LoggingOutAsksThenTearsTheLoginDownAndRemovesTheMainService) {
    // The test changes the stored auto-login, so it works on a file of its own, named by process
    // id so that parallel runs do not share it.
    core::Preferences::reopen(std::filesystem::temp_directory_path() /
                              ("marlowen-logout-preferences-" + std::to_string(::getpid())));
    core::CGameMgr::_instacne()._sysSettingMgr().eAutoLogin(core::EAutoLogin::AUTO);
    std::vector<std::string> steps;
    flow::hooks().destroyLobbyMap.add([&] { steps.push_back("map"); });
    flow::hooks().logoutSocialNetwork.add([&] { steps.push_back("social"); });
    auto user = std::make_shared<rig::RecordingUser>();
    MyMainController::setMainServiceMaker([user] { return user; });
    MyMainController& controller = MyMainController::replaceCurrent();
    controller.Login("", "", "");
    // Called directly instead of through the socket; this is the step that registers the main
    // service, which the logout must later remove.
    controller.connectionAck();

    CGameProcess::_instance().onClickLogout();
    auto box = waitingBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->_ePriority(), ui::EPriority::HIGHEST);
    EXPECT_TRUE(steps.empty()) << "nothing before the OK";
    box->_SMsgBoxInfo().m_OkEvent();
    // The order counts: the lobby map is torn down before the social network is logged out.
    EXPECT_EQ(steps, (std::vector<std::string>{"map", "social"}));
    EXPECT_EQ(core::CGameMgr::_instacne()._sysSettingMgr().eAutoLogin(), core::EAutoLogin::NOT);
    EXPECT_EQ(user->destroyed, std::vector<std::string>{""});

    // The fixture's destructor does not reset the maker, so it is done here; otherwise a later
    // test would be handed this same user.
    MyMainController::setMainServiceMaker({});
    core::Preferences::reopen();
    std::filesystem::remove(std::filesystem::temp_directory_path() /
                            ("marlowen-logout-preferences-" + std::to_string(::getpid())));
}

TEST_F(SceneChange, LeavingAGameIsNotAskedDuringASpinOrWithoutAToolbar) {
    bool spinning = true;
    // Reads the local by reference, so the change to `spinning` below takes effect without
    // connecting again.
    flow::hooks().isSpinning.connect([&] { return spinning; });
    engine::Object& toolbar = world.createObject("Toolbar");
    auto& bar = toolbar.addComponent<flow::CGameSelectUnitGroup>();  // any component stands for the toolbar here
    core::CGameMgr::_instacne().UIMgr().m_gameToolbar = &bar;
    CGameProcess::_instance().onClickExitGame();
    EXPECT_EQ(waitingBox(), nullptr);
    spinning = false;
    // Each refusal is tried alone: first a spin with a toolbar present, now no spin but no
    // toolbar. The question comes only when both conditions are right.
    core::CGameMgr::_instacne().UIMgr().m_gameToolbar = nullptr;
    CGameProcess::_instance().onClickExitGame();
    EXPECT_EQ(waitingBox(), nullptr);
    core::CGameMgr::_instacne().UIMgr().m_gameToolbar = &bar;
    CGameProcess::_instance().onClickExitGame();
    ASSERT_NE(waitingBox(), nullptr);
    EXPECT_EQ(waitingBox()->_SMsgBoxInfo().m_sMessage, "Leave?");
    // The manager outlives this test, while the component belongs to the fixture's world, so the
    // pointer must not stay.
    core::CGameMgr::_instacne().UIMgr().m_gameToolbar = nullptr;
}

}  // namespace
