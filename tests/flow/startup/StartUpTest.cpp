// The start-up component without its scene: the device settings, the built-in messages, the end-of-connection
// message that waits for the login scene, and the two ways from the login to the lobby.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "assets/Hooks.h"
#include "assets/download/CVerification.h"
#include "assets/files/DiskWriter.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "core/CConfiguration.h"
#include "core/messages/CMessageLibrary.h"
#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "core/settings/Preferences.h"
#include "engine/anim/AnimTypes.h"
#include "engine/bundle/Bundle.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Value.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "flow/FlowTypes.h"
#include "flow/Hooks.h"
#include "flow/scenes/CLoadSceneProcess.h"
#include "flow/startup/CEnvironmentSet.h"
#include "flow/startup/XMain.h"
#include "testkit/LogCapture.h"
#include "ui/DialogTypes.h"
#include "ui/WidgetTypes.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/msgbox/MsgBoxData.h"

namespace {

using assets::CExcutionStatusManager;
using flow::CEnvironmentSet;
using flow::XMain;
using ui::DialogMgr;
using ui::EExcutedScene;

// Exercises XMain by calling its steps directly and reading what they leave in static state:
// device settings, dialog records, job entries and the pending end-of-connection text. The
// constructor clears that state first and adds the component last, because Awake runs as it is
// added. Its scene never starts by itself, so a test sets the current dialog scene with enter()
// and calls the check or run method it wants. The last test stands apart from the fixture and
// compares the packed messages with the data file.
class StartUp : public ::testing::Test {
protected:
    StartUp() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerUiTypes();
        engine::registerAnimTypes();
        ui::registerWidgetTypes();
        ui::registerDialogTypes();
        flow::registerFlowTypes();
        flow::hooks() = {};
        assets::hooks() = {};
        DialogMgr::DoDestroy();
        CExcutionStatusManager::doDestroy();
        CExcutionStatusManager::setTaskStarter([](engine::Task) {});
        // Cleared before the component is added, so the device settings a test reads are the ones
        // Awake made.
        CEnvironmentSet::reset();
        core::CMessageLibrary::ClearLibrary();
        XMain::_sTerminatedAckMsg("");
        // A file of this process alone keeps the tests' auto-login changes out of the usual
        // preferences.
        core::Preferences::reopen(std::filesystem::temp_directory_path() /
                                  ("marlowen-startup-preferences-" + std::to_string(::getpid())));
        // Added without its scene and never stepped: Awake runs, Start (the thread, the tick, the downloads) not.
        main = &world.createObject("XMain").addComponent<XMain>();
    }
    ~StartUp() override {
        // Removed by hand because the world, as a member, would go only after this body, when the
        // hooks and managers below have already been cleared.
        world.destroyImmediate(main->object());
        CExcutionStatusManager::setTaskStarter({});
        CExcutionStatusManager::doDestroy();
        assets::CVerification::Destroy();
        DialogMgr::DoDestroy();
        flow::hooks() = {};
        assets::hooks() = {};
        XMain::_sTerminatedAckMsg("");
        base::log::setOutput(true);
        // Goes back to the usual file before the temporary one is deleted.
        core::Preferences::reopen();
        std::filesystem::remove(std::filesystem::temp_directory_path() /
                                ("marlowen-startup-preferences-" + std::to_string(::getpid())));
    }
    std::vector<std::string> boxes() const {
        std::vector<std::string> texts;
        // The waiting list is enough: the test that reads the boxes never updates the dialog
        // lists, so no box moves on from there.
        for (const auto& record : DialogMgr::waiting())
            if (auto box = std::dynamic_pointer_cast<ui::MsgBoxData>(record))
                texts.push_back(box->_SMsgBoxInfo().m_sMessage);
        return texts;
    }
    void enter(EExcutedScene scene) {
        // Start and finish together make the scene current for dialogs without loading anything.
        DialogMgr::StartChangingScene(scene);
        DialogMgr::FinishChangingScene();
    }

    testkit::LogCapture logs;
    engine::World world;
    XMain* main = nullptr;
};

TEST_F(StartUp, TheDeviceIsSetForALandscapeGameThatNeverSleeps) {
    const flow::DeviceState& device = CEnvironmentSet::device();
    EXPECT_TRUE(device.landscapeLeft && device.landscapeRight && device.autoRotate);
    EXPECT_FALSE(device.portrait || device.portraitUpsideDown || device.multiTouch);
    EXPECT_EQ(device.sleepTimeout, CEnvironmentSet::kSleepNever);
    EXPECT_EQ(device.targetFrameRate, 30);
    EXPECT_EQ(device.vSyncCount, 0);
    EXPECT_EQ(device.qualityLevel, 2);
    EXPECT_EQ(XMain::m_instance(), main);
    EXPECT_FALSE(core::CConfiguration::isSpare()) << "file version 2.1702: 7 is odd, the usual asset folder";

    // A second start-up component does not take over.
    XMain& second = world.createObject("Second").addComponent<XMain>();
    EXPECT_EQ(XMain::m_instance(), main);
    // Taken away again, so only the first component is left for the rest of the test.
    world.destroyImmediate(second.object());

    engine::Camera& camera = world.createObject("Camera").addComponent<engine::Camera>();
    CEnvironmentSet::setAllCameraOrthographicCompensation(world, 16.0f / 9.0f);
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 5.0f);
    CEnvironmentSet::setAllCameraOrthographicCompensation(world, 4.0f / 3.0f);
    // The visible width is kept: half of it is 5 x 16/9 = 8.889 at 16:9, and at 4:3 the size must
    // be 8.889 / (4/3) = 6.6667 to show as much. A narrower screen thus sees more height rather
    // than less width.
    EXPECT_NEAR(camera.orthographicSize(), 6.6667f, 1e-4f);
}

TEST_F(StartUp, AnEndOfTheConnectionIsShownOnceTheLoginSceneIsCurrentAndOnlyOnce) {
    core::CMessageLibrary::getInstance().SetLibraryTranslation("2003\tThe connection was lost.");
    int terminated = 0;
    // The box's OK acts on the login scene that was current when the box was built, even if another came since.
    int bound = 0;
    // Called when a box is built, and returns the action for its OK. Each call takes the next
    // number and the OK adds that number, so the sum shows which call's action ran.
    flow::hooks().mainServerTerminated.connect([&]() -> std::function<void()> {
        const int scene = ++bound;
        return [&terminated, scene] { terminated += scene; };
    });
    struct Case {
        std::string pending;
        std::string shown;
    };
    // ConnectionError is a code and is replaced by message 2003; any other reason is shown as it
    // came.
    for (const Case& c :
         {Case{"ConnectionError", "The connection was lost."}, Case{"Server closed", "Server closed"}}) {
        // Drops the box of the case before, so the list compared below holds this case's box only.
        DialogMgr::DoDestroy();
        enter(EExcutedScene::LOBBYMAP);
        XMain::_sTerminatedAckMsg(c.pending);
        // In the lobby the check must neither show the text nor clear it, or there would be
        // nothing left to show at the login.
        main->checkTerminatedAck();
        EXPECT_TRUE(boxes().empty()) << "waits in the lobby";
        enter(EExcutedScene::LOGIN);
        main->checkTerminatedAck();
        // The first check emptied the pending text, so this one builds nothing. It does not call
        // the hook either, or the numbers expected below would be higher.
        main->checkTerminatedAck();
        EXPECT_EQ(boxes(), std::vector<std::string>{c.shown});
        EXPECT_TRUE(XMain::_sTerminatedAckMsg().empty());
    }
    auto box = std::dynamic_pointer_cast<ui::MsgBoxData>(DialogMgr::waiting().front());
    // Calling the event does not take the box off the list, so it still waits for the next part.
    box->_SMsgBoxInfo().m_OkEvent();
    EXPECT_EQ(terminated, 2) << "the second box, built while the second scene was current";

    // The line of a later login ends while the box still waits: the one box answers for that end.
    terminated = 0;
    XMain::_sTerminatedAckMsg("Server closed");
    main->checkTerminatedAck();
    // Still one box, not a second with the same words.
    EXPECT_EQ(boxes(), std::vector<std::string>{"Server closed"});
    // Fetched again from the list, so the event called is the one the waiting record holds now.
    // The third call of the hook gave it 3; the old action would add 2.
    box = std::dynamic_pointer_cast<ui::MsgBoxData>(DialogMgr::waiting().front());
    box->_SMsgBoxInfo().m_OkEvent();
    EXPECT_EQ(terminated, 3) << "as the latest end, not the one before";
    // The earlier lambda refers to this test's locals, which are gone when the destructor removes
    // the component, and the hooks are cleared only after that. An empty one takes its place.
    flow::hooks().mainServerTerminated.connect([] { return std::function<void()>{}; });
}

TEST_F(StartUp, ThePatchStepAsksFirstAndTheNoviceGuideGoesStraightToTheLobby) {
    assets::CVerification::GetInstance().onInitVersionList(
        "Version,2.17\nprelobby,00000000,1,1,Android\nbigpack,00000000,4096,1,Android\n", "VersionAndroid.ver");
    std::vector<int> asked;
    // The callback is never called, so the patch run stops at its question as if the player had
    // not answered.
    assets::hooks().showFileMessage.add([&](int number, std::string, base::Callback<>) { asked.push_back(number); });
    for (bool patch : {false, true}) {
        asked.clear();
        // Removes the chain that the pass before left, which would otherwise count as a lobby.
        CExcutionStatusManager::doDestroy();
        world.createObject("Scenes").addComponent<flow::CLoadSceneProcess>();
        if (patch) {
            main->RunHotFixUpdate();
        } else {
            main->RunNoviceGuide();
        }
        world.step(false);
        if (patch) {
            // The question waits for its files to be read and hashed off the engine thread: its job runs here.
            const auto& entries = CExcutionStatusManager::_Instance().entries();
            ASSERT_EQ(entries.size(), 1u);
            // The task starter drops jobs, so the patch job is started by hand on the world.
            world.startTask(entries.front().data->runAction());
            // Each round lets the disk work finish and then steps the world, so the job can go on
            // with the result. It ends at the first question; the limit of 100 frames turns a job
            // that never asks into a failure instead of a hang.
            for (int frame = 0; frame < 100 && asked.empty(); ++frame) {
                assets::DiskWriter::flush();
                world.step(false);
            }
        }
        // Any entry left counts as the lobby's chain, so for the patch the job's own entry must
        // also be gone by now.
        const bool lobby = !CExcutionStatusManager::_Instance().entries().empty();
        if (patch) {
            EXPECT_EQ(asked, std::vector<int>{1136});
            EXPECT_FALSE(lobby);
        } else {
            EXPECT_TRUE(asked.empty());
            EXPECT_TRUE(lobby);
            EXPECT_EQ(core::CGameMgr::_instacne()._sysSettingMgr().eAutoLogin(), core::EAutoLogin::AUTO);
        }
        // Each pass makes its own scene component, so the old one must go before the next is
        // added.
        world.destroyImmediate(*world.find("Scenes"));
    }
}

}  // namespace

namespace {

// The library keeps the first text of a number, so a built-in message that differed from the data file's would win
// for the whole run: every built-in line must be the data file's own.
TEST(BuiltInMessages, EachIsTheDataFilesOwnLine) {
    const char* packed = std::getenv("MARLOWEN_PACKED");
    ASSERT_NE(packed, nullptr) << "MARLOWEN_PACKED is not set (./check sets it)";
    const std::filesystem::path app = std::filesystem::path(packed) / "app";
    auto opened = engine::Bundle::openFile("startup", app / "Android" / "startup");
    ASSERT_TRUE(opened) << opened.error;
    const engine::BundleAsset* asset = opened.bundle->asset("data", "systemText");
    ASSERT_NE(asset, nullptr);
    const auto bytes = opened.bundle->file(asset->file);
    ASSERT_TRUE(bytes);
    const engine::Value json = engine::Value::parseJson(std::string(bytes->begin(), bytes->end()));
    const engine::Value* fields = json.find("fields");
    ASSERT_NE(fields, nullptr);
    const std::string builtIn = fields->find("text")->asText();

    std::ifstream table(app / "readSystem.en_us.ver");
    // A table that cannot be opened reads as empty text, so every built-in line then fails below
    // instead of passing unseen.
    const std::string tableText{std::istreambuf_iterator<char>(table), std::istreambuf_iterator<char>()};
    size_t lines = 0;
    for (size_t start = 0; start < builtIn.size(); ++lines) {
        // For a last line without a newline find returns npos, the largest value, and min cuts it
        // to the size. With "a\nb" the ends are 1 and 3, and start then becomes 4, past the size
        // of 3, which ends the loop.
        const size_t end = std::min(builtIn.find('\n', start), builtIn.size());
        const std::string line = builtIn.substr(start, end - start);
        // The added newline makes the match reach the end of a table line, so a text that is
        // merely the beginning of a longer one does not pass.
        EXPECT_NE(tableText.find(line + "\n"), std::string::npos) << line;
        start = end + 1;
    }
    // An empty built-in text would skip the loop and compare nothing, so a least number of lines
    // is required.
    EXPECT_GE(lines, 5u);
}

}  // namespace
