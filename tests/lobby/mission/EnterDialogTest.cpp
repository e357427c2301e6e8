// A level's enter dialog, from the packed canvas: the tab, star row and tabs for the stars a level holds, the goals
// with their progress, the rewards and limits of the tier shown, the goal icons, and Play's enter request. Missing
// table rows and progress entries read as nothing and 0 %.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/messages/CMessageLibrary.h"
#include "core/tables/CMapMission.h"
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleAssets.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "lobby/LobbyTypes.h"
#include "lobby/mission/CLobbyMissionCanvas.h"
#include "lobbymap/common/MapFixture.h"
#include "testkit/PackedBundles.h"
#include "ui/DialogTypes.h"
#include "ui/WidgetTypes.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/sound/SoundTypes.h"

namespace {

using namespace maptest;
using Lobby::CLobbyMissionCanvas;
using Lobby::Mission_Enter;

// Level 7's three tiers (the two-star tier names one icon for two goals); level 9 has no row.
constexpr const char* kMissions =
    "7\t1\t-\t0\t0\t1,5000\t-\t4002;4001\t25;1000\tmission_2;mission_1\n"
    "7\t2\t-\t1\t1,40;2,60\t2,5\t-\t4001;4002\t4000;30\tmission_1\n"
    "7\t3\t-\t0\t2,60\t1,8000;2,2\t-\t4004;4003\t7000;2\tmission_1;mission_2\n";
// Goals pair with arguments by position, and the argument replaces {0}. Tier 1 lists 4002;4001
// beside 25;1000, so its first goal reads "Spin 25 times" and its second "Win 1000 coins".
constexpr const char* kMessages =
    "4001\tWin {0} coins\n4002\tSpin {0} times\n4003\tHit {0} big wins\n4004\tWin {0} in one spin\n";

using testkit::openPacked;

// Opens the real packed canvas on top of the map fixture, with a small mission table and message
// list in place of the packed ones, so each expected text can be traced to a row above.
class EnterDialog : public MapFixture {
protected:
    static void SetUpTestSuite() {
        MapFixture::SetUpTestSuite();
        engine::registerAnimTypes();
        engine::registerAudioTypes();
        ui::registerWidgetTypes();
        ui::registerDialogTypes();
        ui::registerSoundTypes();
        Lobby::registerLobbyTypes();
    }
    // The table and the messages are stored before any dialog opens, because the dialog's texts
    // are built from them. Dialogs left by an earlier test are destroyed first, as the dialog
    // manager is shared by the whole process.
    void SetUp() override {
        ASSERT_NE(std::getenv("MARLOWEN_PACKED"), nullptr) << "MARLOWEN_PACKED is not set (./check sets it)";
        MapFixture::SetUp();
        ui::DialogMgr::DoDestroy();
        core::CGameDataMgr::instance().storeTable("readMapmission.ver", kMissions);
        core::CMessageLibrary::ClearLibrary();
        core::CMessageLibrary::getInstance().SetLibraryTranslation(kMessages);
        announceAll();
        assets = engine::BundleAssets::create();
        for (const char* name : {"kit", "prelobbymissioncanvas"})
            if (auto bundle = openPacked(name)) assets->add(bundle);
        // A bundle that did not open was skipped without a message above, so a missing canvas
        // shows up here as an empty template and stops the test before it is instantiated.
        auto canvasTemplate = assets->templateOf("prelobbymissioncanvas");
        ASSERT_TRUE(canvasTemplate);
        world.instantiate(*canvasTemplate);
        // The world runs one frame over the new objects before Instance() is read.
        world.step(false);
        canvas = CLobbyMissionCanvas::Instance();
        ASSERT_NE(canvas, nullptr);
        dialog = canvas->enterDialog();
        ASSERT_NE(dialog, nullptr);
    }
    // Dialogs and messages live outside the fixture's world, so they are cleared here by hand,
    // before the base fixture goes.
    void TearDown() override {
        ui::DialogMgr::DoDestroy();
        core::CMessageLibrary::ClearLibrary();
        MapFixture::TearDown();
    }
    /// Level `level` holding `stars`, its progress as the server sent it, and the press that opens its dialog.
    void open(int level, int stars, std::vector<CGameMissionInfo::CMissionData> progress = {}) {
        // Level, stars, progress and game unit are all set before the last two calls, which fill
        // the canvas and ask for the dialog. Progress is stored under the star count: a level with
        // 2 stars holds the progress of its third tier.
        MapInfoMgr::set_iCurrentLevel(level);
        map->UpdateStars(level, stars);
        CGameMissionInfo::_instance().setLevelMissionInfo(level, stars, std::move(progress));
        GameUnitManager::_Instance().set_CurrentGameUnit(GameUnitManager::_Instance().GetLevelDataFromTable(level));
        canvas->InitMissionContent(ELevelType::GENERAL);
        canvas->ShowMissionDialog();
        // Opening goes through the dialog manager's list, so the dialog is given twenty frames to
        // appear. In each frame the manager runs first and the world after it.
        for (int i = 0; i < 20; ++i) {
            ui::DialogMgr::UpdateDlgListData();
            world.step(false);
        }
    }
    // Paths start below the dialog's Window. A wrong path throws with its name, which the test
    // reports as a failure instead of running into a null pointer.
    engine::Object& part(const std::string& path) {
        engine::Object* found = dialog->object().findChild("Window/" + path);
        if (!found) throw std::runtime_error("no " + path);
        return *found;
    }
    // Asks for the whole chain of parents, so a part that is itself active under a hidden slot
    // counts as not shown.
    bool shown(const std::string& path) { return part(path).activeInHierarchy(); }
    // An object without an image and an image without a sprite both give an empty name, so a
    // failed comparison does not tell the two apart.
    std::string sprite(const std::string& path) {
        auto* image = part(path).getComponent<engine::Image>();
        return image && image->sprite() ? image->sprite()->name : "";
    }
    std::string text(const std::string& path) { return part(path).getComponent<engine::Text>()->text(); }
    // Searches everything below Tabs by name instead of using a fixed path, because the chosen tab
    // is moved under Front and its path changes with the choice.
    engine::Toggle& tabNamed(int i) {
        for (engine::Toggle* t :
             canvas->object().findChild("EnterDialog/Window/Tabs")->getComponentsInChildren<engine::Toggle>(true))
            if (t->object().name() == "Tab" + std::to_string(i)) return *t;
        throw std::runtime_error("no tab");
    }
    // The record of sent messages is cleared before the click, so the returned bytes belong to
    // this press, and empty bytes mean that it sent nothing. The frames afterwards let the dialog
    // close.
    Bytes play() {
        sent.clear();
        part("BtnPlay").getComponent<engine::Button>()->click();
        for (int i = 0; i < 20; ++i) {
            ui::DialogMgr::UpdateDlgListData();
            world.step(false);
        }
        return sent.empty() ? Bytes{} : sent.back();
    }

    std::shared_ptr<engine::BundleAssets> assets;
    CLobbyMissionCanvas* canvas = nullptr;
    Mission_Enter* dialog = nullptr;
};

// With s stars the tab is s, but at most 2; the tabs up to that one can be pressed, and Play sends
// the tab plus one. At 3 stars no tier is left to win, so the third tab stays chosen with the
// completed mark.
TEST_F(EnterDialog, TheStarsOnALevelChooseItsTabStarRowAndTier) {
    struct Case {
        int stars;
        std::vector<std::string> row;  // the star row's three pictures
        // Counted from 0, while tiers count from 1: tab 2 belongs to tier 3.
        int tab;
        int enabledTabs;
        bool complete;
        uint8_t tier;  // what Play sends
    };
    const Case cases[] = {
        {0, {"star-target", "star-off", "star-off"}, 0, 1, false, 1},
        {1, {"star-earned", "star-target", "star-off"}, 1, 2, false, 2},
        {2, {"star-earned", "star-earned", "star-target"}, 2, 3, false, 3},
        {3, {"star-earned", "star-earned", "star-earned"}, 2, 3, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        // The same dialog serves all four cases. Play closes it at the end of each round, so the
        // next round opens it again and has to replace everything the last one filled in.
        open(7, c.stars);
        EXPECT_TRUE(dialog->object().activeSelf());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(sprite("Stars/S" + std::to_string(i)), c.row[size_t(i)]);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(tabNamed(i).isOn(), i == c.tab) << "tab " << i;
            EXPECT_EQ(tabNamed(i).interactable(), i < c.enabledTabs) << "tab " << i;
        }
        EXPECT_EQ(tabNamed(c.tab).object().parent()->name(), "Front") << "the chosen tab is drawn in front";
        EXPECT_EQ(shown("Complete"), c.complete);
        EXPECT_EQ(sprite("Body"), "body-" + std::to_string(c.tab));
        // The last two bytes are the level and the tier; the test for level 9 has 9 in the same
        // place.
        EXPECT_EQ(play(), (Bytes{11, 2, 0, 7, c.tier}));
        EXPECT_FALSE(dialog->object().activeSelf()) << "Play closes the dialog";
    }
}

TEST_F(EnterDialog, ATierAlreadyWonShowsItsOwnRowWithTheCompletedMark) {
    // Each entry starts with the target and then the amount reached, so 1000 of 4000 gives 25%.
    // The target is the server's: the third tier's row asks for 7000.
    open(7, 2, {{4000, 1000, 0, 0}, {30, 30, 0, 0}});
    EXPECT_EQ(text("Body/Goal1/Text"), "Hit 2 big wins");
    // Two stars open the dialog on tab 2; this moves to a tier already won, whose goals come from
    // the first row.
    tabNamed(0).setIsOn(true);
    EXPECT_EQ(text("Body/Goal0/Text"), "Spin 25 times");
    EXPECT_EQ(text("Body/Goal1/Text"), "Win 1000 coins");
    EXPECT_EQ(sprite("Body"), "body-0");
    EXPECT_EQ(sprite("Title"), "title-0");
    EXPECT_EQ(sprite("Body/Goal0"), "goal-0");
    EXPECT_TRUE(shown("Complete"));
    EXPECT_EQ(sprite("Stars/S2"), "star-target") << "the star row follows the level's stars, not the tab";
    EXPECT_EQ(text("Body/Goal0/Percent"), "25%") << "the progress is the player's own tier's";
    // The chosen tier is kept counted from 0, although Play sends it as 1.
    EXPECT_EQ(MapInfoMgr::iCurrentEnterStar(), 0);
    // The tab already chosen again: nothing is filled anew.
    part("Body/Goal0/Text").getComponent<engine::Text>()->setText("untouched");
    // Switched off first, so that switching it on is a real change of the toggle and not a repeat
    // of its state. The marker text would be overwritten if the dialog filled itself again for the
    // same tab.
    tabNamed(0).setIsOn(false);
    tabNamed(0).setIsOn(true);
    EXPECT_EQ(text("Body/Goal0/Text"), "untouched");
    // Play follows the tab and not the stars: the level holds two, yet tier 1 is asked for.
    EXPECT_EQ(play(), (Bytes{11, 2, 0, 7, 1}));
}

TEST_F(EnterDialog, GoalsRewardsAndLimitsOfTheTierShown) {
    // One star shows tier 2. Its first goal has 30 of 40, which is 75% as text and 0.75 as the
    // bar's fill; the second goal finds no entry.
    open(7, 1, {{40, 30, 0, 0}});  // one progress entry for two goals
    EXPECT_EQ(text("Body/Goal0/Text"), "Win 4000 coins");
    EXPECT_EQ(text("Body/Goal0/Percent"), "75%");
    EXPECT_FLOAT_EQ(part("Body/Goal0/Bar/Fill").getComponent<engine::Image>()->fillAmount(), 0.75f);
    EXPECT_EQ(text("Body/Goal1/Percent"), "0%") << "a goal without its progress entry";
    EXPECT_TRUE(shown("Body/Reward0"));
    EXPECT_FALSE(shown("Body/Reward1"));
    // The row's reward "2,5" is kind 2, diamonds, with the amount 5. It is the tier's one reward,
    // so the second slot stays hidden.
    EXPECT_EQ(sprite("Body/Reward0/Icon"), "diamond");
    EXPECT_EQ(part("Body/Reward0/Amount").getComponent<UITools::UIModifiedCharGenerator>()->_sWords(), "5");
    // The least bet comes from the table; the rounds from what the server counts, 0 without it.
    EXPECT_EQ(sprite("Body/Limit0/Badge"), "limit-bet");
    // The row's limits are "1,40;2,60". The first supplies this 40, but the 60 is not shown for
    // the rounds below.
    EXPECT_EQ(part("Body/Limit0/Value").getComponent<UITools::UIModifiedCharGenerator>()->_sWords(), "40");
    EXPECT_EQ(sprite("Body/Limit1/Badge"), "limit-rounds");
    EXPECT_EQ(part("Body/Limit1/Value").getComponent<UITools::UIModifiedCharGenerator>()->_sWords(), "0");
    // Stored after the dialog was filled, so it takes another open to be seen. The 12 of the
    // second pair then replaces the 0 shown for the rounds.
    CGameMissionInfo::_instance().setLevelMissionLimitInfo(7, 1, {{1, 99}, {2, 12}});
    open(7, 1, {{0, 5}});  // a target of 0 reads as 0 %
    EXPECT_EQ(part("Body/Limit1/Value").getComponent<UITools::UIModifiedCharGenerator>()->_sWords(), "12");
    EXPECT_EQ(text("Body/Goal0/Percent"), "0%");
    // The coin kind.
    tabNamed(0).setIsOn(true);
    // Tier 1's reward is "1,5000": kind 1 gives the coin picture, and the part after the comma is
    // the amount.
    EXPECT_EQ(sprite("Body/Reward0/Icon"), "coin");
    EXPECT_EQ(part("Body/Reward0/Amount").getComponent<UITools::UIModifiedCharGenerator>()->_sWords(), "5000");
    EXPECT_FALSE(shown("Body/Limit0")) << "a limit of \"0\" is none";
}

// No row leaves every slot hidden, but the dialog still opens and Play still asks to enter. The
// tier sent comes from the stars: none held gives tier 1.
TEST_F(EnterDialog, ALevelWithoutARowShowsNoSlotsAndTheLabelNamesTheLevel) {
    open(9, 0);
    EXPECT_TRUE(dialog->object().activeSelf());
    for (const char* slot : {"Body/Goal0", "Body/Goal1", "Body/Reward0", "Body/Reward1", "Body/Limit0", "Body/Limit1"})
        EXPECT_FALSE(shown(slot)) << slot;
    EXPECT_EQ(part("Title/Level").getComponent<UITools::UIModifiedCharGenerator>()->_sWords(), "l9");
    EXPECT_EQ(play(), (Bytes{11, 2, 0, 9, 1}));
}

TEST_F(EnterDialog, PlayWithoutAGameUnitAsksNothingAndTakesItsOverlayDown) {
    open(7, 0);
    // Cleared after open(), which sets a unit itself. The dialog is then already showing, and the
    // missing unit is met when Play is pressed.
    GameUnitManager::_Instance().set_CurrentGameUnit(nullptr);
    EXPECT_EQ(play(), Bytes{});
    EXPECT_FALSE(ui::UILoading::IsShow()) << "no answer would come to take it down";
}

// Tier 2 has two goals but names one icon, mission_1, so the second goal has no name to match and
// its icon must stay hidden. An icon is also hidden until its picture has arrived.
TEST_F(EnterDialog, IconsArriveByNameAndAMissingSecondNameIsSkipped) {
    open(7, 1);
    auto picture = std::make_shared<engine::gfx::Sprite>();
    EXPECT_FALSE(shown("Body/Goal0/Icon"));
    dialog->delegateSetMissionIcon(picture, "mission_1");
    // This name belongs to tiers 1 and 3, so it can arrive for a tier that is not on show. It must
    // not take the place of a picture set under another name.
    dialog->delegateSetMissionIcon(picture, "mission_2");  // named by no icon of this tier
    EXPECT_TRUE(shown("Body/Goal0/Icon"));
    EXPECT_FALSE(shown("Body/Goal1/Icon"));
    // Compares the pointers: the icon must hold the very picture handed in, not one that looks
    // alike.
    EXPECT_EQ(part("Body/Goal0/Icon").getComponent<engine::Image>()->sprite(), picture);
}

}  // namespace

namespace {

// The packed mission table fits the dialog: every level has three tiers with the same number of goals, at most two
// goals, rewards and limits each, rewards of a kind and an amount, and no timed mission (nothing in a machine would
// count it down).
TEST(MissionRows, EveryLevelsTiersFitTheDialog) {
    const char* packed = std::getenv("MARLOWEN_PACKED");
    ASSERT_NE(packed, nullptr) << "MARLOWEN_PACKED is not set (./check sets it)";
    std::ifstream file(std::filesystem::path(packed) / "host" / "readMapmission.ver");
    // A file that cannot be opened gives an empty text, so the row count below fails first and the
    // missing row of level 1 then ends the test.
    std::stringstream text;
    text << file.rdbuf();
    const ReadFile::CMapMission table(text.str());
    EXPECT_EQ(table.size(), 108u * 3);
    // The dialog has two slots of each kind: Goal0 and Goal1, Reward0 and Reward1, Limit0 and
    // Limit1.
    constexpr size_t kSlots = 2;
    for (int level = 1; level <= 108; ++level) {
        SCOPED_TRACE(level);
        const ReadFile::CMapMissionData* first = table.getMapMission(level, 1);
        ASSERT_NE(first, nullptr);
        for (int tier = 1; tier <= 3; ++tier) {
            const ReadFile::CMapMissionData* row = table.getMapMission(level, tier);
            ASSERT_NE(row, nullptr) << "tier " << tier;
            // Progress belongs to the player's own tier but is shown beside the goals of whichever
            // tab is chosen. With equal counts, each goal on a won tier's tab still has an entry
            // at its position.
            EXPECT_EQ(row->m_listMissionMsgIdx.size(), first->m_listMissionMsgIdx.size()) << "tier " << tier;
            EXPECT_LE(row->m_listMissionMsgIdx.size(), kSlots);
            EXPECT_GE(row->m_listMissionMsgIdx.size(), 1u);
            // The message and its argument are matched by position, so a shorter argument list
            // would leave a goal without a number.
            EXPECT_EQ(row->m_listMissionArg.size(), row->m_listMissionMsgIdx.size());
            EXPECT_LE(row->m_listMissionBonus.size(), kSlots);
            EXPECT_LE(row->m_listMissionLimit.size(), kSlots);
            for (const std::string& reward : row->m_listMissionBonus) {
                // A reward is "kind,amount": "2,5" splits into "2" and "5". The comma is asserted
                // first because both parts below are cut at its position.
                const size_t comma = reward.find(',');
                ASSERT_NE(comma, std::string::npos) << reward;
                EXPECT_TRUE(reward.substr(0, comma) == "1" || reward.substr(0, comma) == "2") << reward;
                EXPECT_GT(std::stoi(reward.substr(comma + 1)), 0) << reward;
            }
            // The comma is part of the comparison, so only kind 3 itself matches and not a longer
            // number that begins with 3.
            for (const std::string& limit : row->m_listMissionLimit) EXPECT_NE(limit.substr(0, 2), "3,") << limit;
        }
    }
}

}  // namespace

namespace {

using EnterDialogNotice = EnterDialog;

// The locked-level notice, for a caller that fills and registers it: the greyed logo's label, the condition, and its
// own close, which lets level presses through again.
TEST_F(EnterDialogNotice, TheLockedLevelNoticeShowsAndClosesItself) {
    Lobby::Mission_UnlockNormal* notice = canvas->unlockNotice();
    ASSERT_NE(notice, nullptr);
    // The label's level and the condition are filled in before the notice is registered, so it
    // already has its content when the manager shows it.
    notice->Init(12, "Reach level 12 first");
    // Set by hand because the notice is registered here directly and not through the canvas.
    // Without it, the last check would pass even if closing left the flag alone.
    canvas->set_bMissionDialogOpen(true);
    ui::DialogMgr::Register(notice->record());
    for (int i = 0; i < 20; ++i) {
        ui::DialogMgr::UpdateDlgListData();
        world.step(false);
    }
    // Stops here if the notice did not open, since the label, the condition and the button below
    // are looked up without null checks.
    ASSERT_TRUE(notice->object().activeSelf());
    engine::Object& window = *notice->object().findChild("Window");
    // This label has a space between the letter and the number; the enter dialog's label, "l9",
    // has none.
    EXPECT_EQ(window.findChild("Logo/Level")->getComponent<UITools::UIModifiedCharGenerator>()->_sWords(), "l 12");
    EXPECT_EQ(window.findChild("Condition")->getComponent<engine::Text>()->text(), "Reach level 12 first");
    window.findChild("BtnClose")->getComponent<engine::Button>()->click();
    for (int i = 0; i < 20; ++i) {
        ui::DialogMgr::UpdateDlgListData();
        world.step(false);
    }
    EXPECT_FALSE(notice->object().activeSelf());
    EXPECT_FALSE(canvas->bMissionDialogOpen());
}

}  // namespace
