#include <optional>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "core/Hooks.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "slot/Hooks.h"
#include "slot/mission/CGameControlMission.h"
#include "slot/mission/CUILoadMissionIcon.h"
#include "slot/mission/UITaskBar.h"
#include "slot/mission/UITaskLimitTip.h"
#include "slot/mission/UITaskUnit.h"
#include "slot/panel/UIAllButton.h"
#include "ui/dialog/TemplateLoad.h"

using namespace slottest;
using slot::CGameControlMission;
using slot::CGameControlStructure;
using Step = CGameControlMission::E_Step;

namespace {

/// Level 1 of the map at its first tier, with its goals as the server last counted them.
class MissionTest : public PanelTest {
protected:
    MissionTest() {
        auto& h = slot::hooks();
        h.gameMode.connect([] { return slot::EGameMode::Mission; });
        h.getMission.connect([] { return true; });
        h.currentLevel.connect([this] { return level; });
        h.currentStar.connect([] { return 0; });
        h.nextStar.connect([] { return 1; });
        h.levelMissionInfo.connect([this] { return goals; });
        h.setSatisfyBet.add([this](bool on, int32_t bet) { satisfyBet = on ? bet : -1; });
        h.enterLevelInfo.add([this](int32_t, int32_t next, int32_t) { level = next; });
        ui::TemplateLoad::setSource([](const std::string&, ui::TemplateLoad::Done done) { done(nullptr); });
    }
    ~MissionTest() override { ui::TemplateLoad::setSource({}); }

    int32_t level = 1;
    int32_t satisfyBet = -1;
    std::optional<std::vector<slot::MissionGoal>> goals;
};

}  // namespace

TEST_F(MissionTest, TheTaskPanelShowsTheRowsGoalsAndEndsASpinEvenWithoutTheirValues) {
    goals = std::vector<slot::MissionGoal>{{25, 0}};
    auto& p = makePanel();
    goals.reset();
    auto* task = p.uiTaskUnit();
    ASSERT_NE(task, nullptr);
    EXPECT_TRUE(task->getMission());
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
    goals = std::vector<slot::MissionGoal>{{25, 5}};
    p.allButton()->spinButton()->click();
    p.startWashPoint();
    frames(15);
    EXPECT_TRUE(task->bar(0)->_bRunBar());
    finishSpin();
    EXPECT_EQ(task->bar(0)->percent(), 20);
}

TEST_F(MissionTest, ALevelWithoutAMissionRowRunsNoMission) {
    level = 7;
    auto& p = makePanel();
    EXPECT_FALSE(p.uiTaskUnit()->getMission());
    p.allButton()->spinButton()->click();
    p.startWashPoint();
    finishSpin();
    EXPECT_FALSE(CGameControlStructure::isPlaying());
}

TEST_F(MissionTest, LimitsShowTheirPlacesAndMakeTheSmallestBetTheMissions) {
    struct Case {
        int32_t value;
        std::string text;
    };
    for (const auto& c : {Case{25000, "25K"}, Case{9999, "9999"}, Case{10000, "10K"}}) {
        EXPECT_EQ(slot::UITaskLimitTip::valueText(c.value), c.text);
    }
    // Level 1, tier 2 asks for a bet of at least 300: the panel tells the mission context.
    slot::hooks().nextStar.connect([] { return 2; });
    auto& p = makePanel();
    EXPECT_EQ(satisfyBet, 300);
    EXPECT_EQ(p.uiTaskUnit()->limit(0)->type(), slot::ETaskLimitType::SatisfyBet);
    EXPECT_EQ(p.uiTaskUnit()->totalMission(), 2);
    EXPECT_EQ(p.uiTaskUnit()->bar(1)->transform().localPosition().x, 46.0f);
}

TEST_F(MissionTest, APassWhoseRewardCameFirstShowsItAndOpensTheNextLevelInTheMachine) {
    auto& p = makePanel();
    std::vector<flow::SRewardItem> shown;
    slot::hooks().showRewardBox.add([&](std::vector<flow::SRewardItem> list, base::Callback<> done) {
        shown = list;
        done();
    });
    slot::hooks().levelStars.connect([](int32_t) { return std::optional<int32_t>(0); });
    std::vector<std::pair<int, int>> entered;
    slot::hooks().enterStage.add([&](int32_t l, int32_t tier) { entered.emplace_back(l, tier); });
    std::vector<int32_t> asked;
    slot::hooks().askLevelMission.add([&](int32_t l) { asked.push_back(l); });

    CGameControlMission::revMissionPassReward({{flow::ERewardType::WORLD_MONEY, 1500}});
    CGameControlMission::s2cPassLevelMission(1, 1);
    EXPECT_EQ(asked, (std::vector<int32_t>{2}));
    frames(3);
    ASSERT_EQ(shown.size(), 1u) << "the reward that came before the pass is kept";
    EXPECT_EQ(shown[0].value, 1500u);
    EXPECT_EQ(entered, (std::vector<std::pair<int, int>>{{2, 1}}));
    auto* mission = CGameControlMission::_controlMisson();
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->step(), Step::waitNewMissionReady);
    EXPECT_TRUE(p.maskShown());

    auto* oldTask = p.uiTaskUnit();
    CGameControlMission::setNewMissionReady();
    frames(60);
    EXPECT_EQ(mission->step(), Step::startNewMission);
    EXPECT_EQ(mission->_iCurrentLevel(), 2);
    EXPECT_NE(p.uiTaskUnit(), oldTask);
    EXPECT_FALSE(p.maskShown());
    EXPECT_FALSE(CGameControlStructure::isPlaying());
}

TEST_F(MissionTest, AFailureDuringASpinShowsItsMessageAfterTheCountAndLeaves) {
    auto& p = makePanel();
    p.allButton()->spinButton()->click();
    slot::CGameControlEvent::AddGameTaskStateMessage(1, slot::CGameControlEvent::ETaskStatus::FAILURE);
    ASSERT_EQ(CGameControlStructure::waitWork().size(), 1u);
    EXPECT_EQ(CGameControlStructure::waitWork()[0].m_sValue, "Level 1 mission failed.");
    p.startWashPoint();
    finishSpin(60);
    EXPECT_TRUE(CGameControlStructure::waitWork().empty()) << "the message box took it";
}

TEST_F(MissionTest, AnIconThatCannotBeDownloadedStillCountsAsLoaded) {
    core::hooks().downloadHostFile.add(
        [](std::string file, std::string, base::Callback<core::HostFile> done) { done({file, "404", {}}); });
    engine::Object& icon = world.createObject("Icon");
    engine::Object& picture = world.createObject("Picture", &icon);
    picture.addComponent<engine::Image>();
    auto& loader = icon.addComponent<slot::CUILoadMissionIcon>();
    engine::setField(loader, "m_imageIcon", engine::Value(std::string("Picture")));
    frames(1);
    int loaded = 0;
    loader.AddEventLoadMissionEnd([&](engine::Object*) { ++loaded; });
    loader.setLoadMissionIcon("mission_1");
    frames(2);
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(picture.activeSelf()) << "and shows nothing";
    core::hooks() = {};
}
