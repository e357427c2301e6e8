/*
 * Runs the mission side of a slot machine panel, from task bars and bet limits to passing or
 * failing a level and moving on to the next one. The fixture puts the shared mission context on
 * level 1. Tests then adjust that context, the hooks or the template source, build the panel, feed
 * in what the server would send and step frames until the result can be read. The mission context,
 * hooks and template source are global, so what a test sets there stays until it is replaced or
 * reset.
 */
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "slot/Hooks.h"
#include "slot/mission/CGameControlMission.h"
#include "slot/mission/CUILoadMissionIcon.h"
#include "slot/mission/UITaskBar.h"
#include "slot/mission/UITaskLimitTip.h"
#include "slot/mission/UITaskUnit.h"
#include "slot/panel/UIAllButton.h"
#include "slot/show/CGameUnlockLevelEffect.h"
#include "slot/show/ShowTypes.h"
#include "testkit/machine/PanelTest.h"
#include "ui/dialog/TemplateLoad.h"

using namespace testkit;
using slot::CGameControlMission;
using slot::CGameControlStructure;
using Step = CGameControlMission::E_Step;

namespace {

/// Level 1 of the map at its first tier, with its goals as the server last counted them.
class MissionTest : public PanelTest {
protected:
    // The base constructor has already entered the level in Machine mode, so the mode is switched
    // and the level entered again. The template source answers null at once: a dialog finds no
    // template unless a test installs its own source.
    MissionTest() {
        mission().SetGameMode(LobbyMap::CGameMissionInfo::EGameMode::Mission);
        mission().enterLevelInfo(3, 1, 0);
        ui::TemplateLoad::setSource([](const std::string&, ui::TemplateLoad::Done done) { done(nullptr); });
    }
    // The source is static and would outlive the test, while the ones tests install capture their
    // locals by reference.
    ~MissionTest() override { ui::TemplateLoad::setSource({}); }

    static LobbyMap::CGameMissionInfo& mission() { return LobbyMap::CGameMissionInfo::_instance(); }
    /// The goals of level 1 at its first tier as the server last counted them (target, value).
    static void goals(std::vector<std::pair<int32_t, int32_t>> list) {
        std::vector<LobbyMap::CGameMissionInfo::CMissionData> data;
        // Each pair is target first, then value: {25, 5} means 5 reached out of 25.
        for (auto [target, value] : list) data.push_back({target, value});
        mission().setLevelMissionInfo(1, 0, std::move(data));
    }
    // Destroying the context is what drops the goals. The new instance knows neither mode nor
    // level, so both are set again as in the constructor.
    static void noGoals() {
        LobbyMap::CGameMissionInfo::doDestroy();
        mission().SetGameMode(LobbyMap::CGameMissionInfo::EGameMode::Mission);
        mission().enterLevelInfo(3, 1, 0);
    }
};

}  // namespace

TEST_F(MissionTest, TheTaskPanelShowsTheRowsGoalsAndEndsASpinEvenWithoutTheirValues) {
    goals({{25, 0}});
    auto& p = makePanel();
    // The goals go after the panel is built, so the task panel has only the mission row left to
    // show.
    noGoals();
    auto* task = p.uiTaskUnit();
    ASSERT_NE(task, nullptr);
    EXPECT_TRUE(task->getMission());
    // The row for level 1, tier 1 names a single goal, so the second bar stays hidden.
    EXPECT_EQ(task->totalMission(), 1);
    EXPECT_TRUE(task->bar(0)->object().activeSelf());
    EXPECT_FALSE(task->bar(1)->object().activeSelf());
    EXPECT_EQ(task->bar(0)->transform().localPosition().x, 0.0f) << "one goal stands in the middle";

    // No goals in the mission context: the bar has nothing to run and the spin still ends.
    p.allButton()->spinButton()->click();
    p.startWashPoint();
    finishSpin();
    EXPECT_FALSE(CGameControlStructure::isPlaying());

    // With a goal that moved, the bar runs for a second from its last percentage.
    goals({{25, 5}});
    // The goal has moved from 0 to 5 of 25, so the bar has to end at 5 / 25 = 20 percent.
    p.allButton()->spinButton()->click();
    p.startWashPoint();
    // Fifteen frames fall inside the second the bar runs, so it is caught moving before
    // finishSpin() lets it reach its end.
    frames(15);
    EXPECT_TRUE(task->bar(0)->_bRunBar());
    finishSpin();
    EXPECT_EQ(task->bar(0)->percent(), 20);
}

TEST_F(MissionTest, ALevelWithoutAMissionRowRunsNoMission) {
    // The fixture's mission table has rows for levels 1 and 2 only, so level 7 finds none.
    mission().enterLevelInfo(3, 7, 0);
    auto& p = makePanel();
    EXPECT_FALSE(p.uiTaskUnit()->getMission());
    p.allButton()->spinButton()->click();
    p.startWashPoint();
    // Without a mission the steps after a spin must still run through, or the machine would keep
    // playing until the frame limit.
    finishSpin();
    EXPECT_FALSE(CGameControlStructure::isPlaying());
}

TEST_F(MissionTest, LimitsShowTheirPlacesAndMakeTheSmallestBetTheMissions) {
    struct Case {
        int32_t value;
        std::string text;
    };
    // Shortening starts at 10000: 9999 is still written in full, 10000 becomes 10K and 25000
    // becomes 25K.
    for (const auto& c : {Case{25000, "25K"}, Case{9999, "9999"}, Case{10000, "10K"}}) {
        EXPECT_EQ(slot::UITaskLimitTip::valueText(c.value), c.text);
    }
    // Level 1, tier 2 asks for a bet of at least 300: the panel tells the mission context.
    mission().enterLevelInfo(3, 1, 1);
    auto& p = makePanel();
    EXPECT_TRUE(mission()._bTaskIsSatisfyBet());
    EXPECT_EQ(mission()._iSatisfyBetVaule(), 300);
    EXPECT_EQ(p.uiTaskUnit()->limit(0)->type(), slot::ETaskLimitType::SatisfyBet);
    EXPECT_EQ(p.uiTaskUnit()->totalMission(), 2);
    // With two goals the bars spread out from the middle, and the second one stands 46 to the
    // right.
    EXPECT_EQ(p.uiTaskUnit()->bar(1)->transform().localPosition().x, 46.0f);
    // Goal texts take their figures as the row writes them, without separators.
    EXPECT_EQ(p.uiTaskUnit()->tip(0)->text(), "Win 14000 coins");
}

TEST_F(MissionTest, APassWhoseRewardCameFirstShowsItAndOpensTheNextLevelInTheMachine) {
    auto& p = makePanel();
    std::vector<flow::SRewardItem> shown;
    // Calling done at once stands for a player who closes the reward box immediately, so the pass
    // goes on without waiting.
    slot::hooks().showRewardBox.add([&](std::vector<flow::SRewardItem> list, base::Callback<> done) {
        shown = list;
        done();
    });
    world.createObject("Map").addComponent<LobbyMap::MapInfoMgr>();  // level 2 on the same map, no star yet
    // The level-open effect, which ends as soon as it shows.
    slot::registerShowTypes();
    engine::Object* effect = nullptr;
    int shownLevel = 0;
    // Replaces the null source of the fixture, so the effect can load. The pointer is kept to
    // check later where the panel put the object.
    ui::TemplateLoad::setSource([&](const std::string&, ui::TemplateLoad::Done done) {
        effect = &world.createObject("LevelOpen");
        effect->addComponent<slot::CGameUnlockLevelEffect>();
        done(effect);
    });
    slot::hooks().setLevelEffectEnd.add([](engine::Component*, base::Callback<> end) { end(); });
    slot::hooks().showUnlockLevel.add([&](engine::Component*, int32_t level) { shownLevel = level; });

    // The reward is delivered before the pass on purpose: it has to be held until the pass arrives
    // and then shown once.
    CGameControlMission::revMissionPassReward({{flow::ERewardType::WORLD_MONEY, 1500}});
    CGameControlMission::s2cPassLevelMission(1, 1);
    frames(3);
    ASSERT_EQ(shown.size(), 1u) << "the reward that came before the pass is kept";
    EXPECT_EQ(shown[0].value, 1500u);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(shownLevel, 2);
    // It is made on the panel's first child canvas, the layer above the mask, not on its first child.
    ASSERT_NE(effect->parent(), nullptr);
    EXPECT_EQ(effect->parent()->name(), "Mask");
    EXPECT_EQ(effect->siblingIndex(), 0);
    // The reference turns false when the object is destroyed. The raw pointer could not be tested
    // after that.
    const engine::Ref<engine::Object> effectLeft(effect);
    auto* mission = CGameControlMission::_controlMisson();
    ASSERT_NE(mission, nullptr);
    // The sequence stops here, with the mask up, until setNewMissionReady() is called.
    EXPECT_EQ(mission->step(), Step::waitNewMissionReady);
    EXPECT_TRUE(p.maskShown());

    // Kept only to compare addresses. The old task panel may be gone after the switch, so it must
    // not be dereferenced.
    auto* oldTask = p.uiTaskUnit();
    CGameControlMission::setNewMissionReady();
    // The new task panel comes in transparent and fades in while the old one still stands.
    bool fading = false;
    // The limit of 60 frames turns a stuck sequence into a failed check instead of an endless
    // loop.
    for (int i = 0; i < 60 && mission->step() != Step::startNewMission; ++i) {
        frames(1);
        const auto* incoming = p.uiNewTask();
        if (!incoming || !incoming->canvasGroup()) continue;
        const float alpha = incoming->canvasGroup()->alpha();
        // Only an alpha strictly between 0 and 1 counts, and only while the old panel is still the
        // current one. A panel that jumps from 0 to 1 leaves the flag false.
        fading |= alpha > 0 && alpha < 1 && p.uiTaskUnit() == oldTask;
    }
    EXPECT_TRUE(fading);
    EXPECT_EQ(mission->step(), Step::startNewMission);
    // The incoming panel has become the current one, so its own slot is empty again.
    EXPECT_EQ(p.uiNewTask(), nullptr);
    EXPECT_EQ(mission->_iCurrentLevel(), 2);
    EXPECT_NE(p.uiTaskUnit(), oldTask);
    EXPECT_FALSE(p.maskShown());
    EXPECT_FALSE(CGameControlStructure::isPlaying());
    frames(150);
    EXPECT_FALSE(effectLeft) << "the level-open effect fades out and goes once the next mission shows";
}

TEST_F(MissionTest, AFailureDuringASpinShowsItsMessageAfterTheCountAndLeaves) {
    auto& p = makePanel();
    p.allButton()->spinButton()->click();
    // The failure arrives while the spin plays, so it is queued as waiting work. The text is
    // message 1212 with {0} replaced by level 1.
    slot::CGameControlEvent::AddGameTaskStateMessage(1, slot::CGameControlEvent::ETaskStatus::FAILURE);
    ASSERT_EQ(CGameControlStructure::waitWork().size(), 1u);
    EXPECT_EQ(CGameControlStructure::waitWork()[0].m_sValue, "Level 1 mission failed.");
    p.startWashPoint();
    finishSpin(60);
    EXPECT_TRUE(CGameControlStructure::waitWork().empty()) << "the message box took it";
}

TEST_F(MissionTest, AnIconThatCannotBeDownloadedStillCountsAsLoaded) {
    // The hook answers inside the call with an error and no content, so the load fails without a
    // network.
    core::hooks().downloadHostFile.add(
        [](std::string file, std::string, base::Callback<core::HostFile> done) { done({file, "404", {}}); });
    engine::Object& icon = world.createObject("Icon");
    engine::Object& picture = world.createObject("Picture", &icon);
    picture.addComponent<engine::Image>();
    auto& loader = icon.addComponent<slot::CUILoadMissionIcon>();
    engine::setField(loader, "m_imageIcon", engine::Value(std::string("Picture")));
    frames(1);
    int loaded = 0;
    // The listener goes in before the load starts, because a hook that answers at once could end
    // the load before a later listener is there.
    loader.AddEventLoadMissionEnd([&](engine::Object*) { ++loaded; });
    loader.setLoadMissionIcon("mission_1");
    frames(2);
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(picture.activeSelf()) << "and shows nothing";
    // The base fixture resets the slot hooks but not the core ones, so this hook would otherwise
    // reach the next test.
    core::hooks() = {};
}

TEST_F(MissionTest, APassBeforeANewMapLeavesTheMachineEvenWhenTheUnlockDialogCannotShow) {
    mission().enterLevelInfo(3, 2, 0);  // level 3 begins the next map
    makePanel();
    slot::hooks().showRewardBox.add([](std::vector<flow::SRewardItem>, base::Callback<> done) { done(); });
    // The list is empty, but the reward still has to be delivered for the pass to go on.
    CGameControlMission::revMissionPassReward({});
    CGameControlMission::s2cPassLevelMission(2, 1);
    // Thirty frames are still short of the 2 s wait and seventy are past it, so the two checks
    // catch both a missing delay and an exit that never comes.
    frames(30);
    EXPECT_EQ(exits, 0);
    frames(40);
    EXPECT_EQ(exits, 1) << "2 s after the reward";
}

TEST_F(MissionTest, APassBeforeTheNextMachineOfTheSameMapLeavesForTheMap) {
    // Level 2 lies on level 1's map but plays machine 8: its mission is not opened in machine 3.
    core::CGameDataMgr::instance().storeTable("readMaplevel.ver",
                                              "1\t3\t25003\t100,20,5000,20\t200,40,10000,40\t400,80,20000,80\t1,1\n"
                                              "2\t8\t25008\t100,20,5000,20\t200,40,10000,40\t400,80,20000,80\t1,1\n");
    makePanel();
    world.createObject("Map").addComponent<LobbyMap::MapInfoMgr>();  // level 2 on the same map, no star yet
    bool opened = false;
    ui::TemplateLoad::setSource([&](const std::string&, ui::TemplateLoad::Done done) {
        // Any template request sets the flag, so the check below also fails if something other
        // than the effect is loaded.
        opened = true;
        done(nullptr);
    });
    slot::hooks().showRewardBox.add([](std::vector<flow::SRewardItem>, base::Callback<> done) { done(); });
    CGameControlMission::revMissionPassReward({});
    CGameControlMission::s2cPassLevelMission(1, 1);
    frames(80);
    EXPECT_FALSE(opened) << "no level-open effect";
    EXPECT_EQ(exits, 1) << "the machine is left 2 s after the reward";
    // The exit hook only counts, so the panel and its mission are still there to be examined after
    // leaving.
    ASSERT_NE(CGameControlMission::_controlMisson(), nullptr);
    EXPECT_EQ(CGameControlMission::_controlMisson()->_iCurrentLevel(), 1) << "level 2 is entered from the map";
}
