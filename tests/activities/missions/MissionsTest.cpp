// The daily missions, trophies and level-locked buttons: the day's list kept in claim order, claims that replace or
// close a task, the notice flags behind the red dot, the trophy list's order and short numbers, and buttons that
// unlock together each playing their own animation under one mask.
#include <gtest/gtest.h>

#include "activities/ActivitiesTypes.h"
#include "activities/entrance/BonusEntranceView.h"
#include "activities/entrance/CWheelEntrance.h"
#include "activities/lockbuttons/CLockButtonMgr.h"
#include "activities/missions/CAchievementPage.h"
#include "activities/missions/CDailyMissionView.h"
#include "activities/missions/CMissionMgr.h"
#include "activities/missions/MissionData.h"
#include "activities/rewardbox/CUIRewardBox.h"
#include "base/ByteArray.h"
#include "core/player/CPlayerMgr.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "lobby/toolbar/CLobbyToolbarPingingTip.h"
#include "testkit/ServiceLink.h"
#include "ui/DialogTypes.h"
#include "ui/WidgetTypes.h"
#include "ui/dialog/AnimationEndCallBack.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/dialog/IDialog.h"
#include "ui/effects/rotate.h"
#include "ui/lists/UIScrollOptimize.h"

namespace {

using Mission::CDailyMissionData;
using Mission::EMissionStatus;
using Page = CMissionMgr::EMissionPage;

// Rows: number, sort, front, type, value, target, coins, gems, message, argument, icon, limit.
constexpr std::string_view kDaily =
    "1\t1\t0\t1\t0\t3\t100\t0\t4101\t3\td\t3\n"
    "2\t2\t0\t2\t0\t9\t200\t1\t4102\t9\td\t9\n"
    "3\t3\t0\t3\t0\t1\t300\t0\t4103\t1\td\t1\n"
    "7\t7\t0\t1\t0\t5\t700\t2\t4101\t5\td\t5\n";

/// [14, 10] from byte 2: the records (number, status, progress) and, when there are any, the reset seconds.
base::ByteArray dailyList(std::vector<std::array<int, 3>> records, int seconds = 500) {
    // The two leading bytes of the message are left out, so the reader starts at the record count.
    // An empty list is that one zero byte, without the reset seconds.
    base::ByteArray m;
    m.writeI(static_cast<int>(records.size()), 1);
    for (const auto& [number, status, progress] : records) {
        m.writeI(number, 2);
        m.writeI(status, 1);
        m.writeI(progress, 4);
    }
    if (!records.empty()) m.writeI(seconds, 3);
    // A fresh array over the same bytes, so that reading begins at the front wherever the writing
    // stopped.
    return base::ByteArray(m.bytes());
}

// The task numbers in display order, which is what most checks on the list compare.
std::vector<int> numbers(const CDailyMissionData& data) {
    std::vector<int> out;
    for (const auto& task : data.listDailyItemData) out.push_back(task.iMissionID);
    return out;
}

// Shared setup for the tests of missions, trophies, wheel and lock buttons. Much of what they
// touch lives in program-wide managers, so the fixture empties those on both sides of a test.
class Missions : public ::testing::Test {
protected:
    // Components are made and their fields set by registered type, so this has to run before a
    // test builds its first object.
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerUiTypes();
        ui::registerWidgetTypes();
        ui::registerDialogTypes();
        activities::registerActivitiesTypes();
    }
    Missions() {
        // The list reader takes targets and rewards from this table and only status and progress
        // from the message, so the rows must be stored before a list is read.
        core::CGameDataMgr::instance().storeTable("readDailyChallenge.ver", kDaily);
        clean();
    }
    ~Missions() override { clean(); }
    // Runs before a test as well as after it, so that state left by tests outside this fixture
    // does no harm either. The player's wheel values are not covered; the wheel test puts those
    // back itself.
    static void clean() {
        CMissionMgr::resetForTests();
        activities::CUIRewardBox::reset();
        Lobby::CLobbyToolbarPingingTipMgr::doDestroy();
        ui::DialogMgr::Clear();
        core::CPlayerMgr::instance().m_listTrophyPacket.clear();
    }
    // Reads the toolbar's own flag, which is kept apart from the notices in CMissionMgr and can
    // lag behind them.
    static bool redDot() {
        return Lobby::CLobbyToolbarPingingTipMgr::getToolBarUpTip(Lobby::E_LOBBY_PINYING::DIALY_MISSION);
    }
};

TEST_F(Missions, TheListStandsClaimableFirstClaimedLastAndKeepsTheServersOrderOnTies) {
    // Status 1 is reached but unclaimed, 0 is unfinished and 2 is claimed. Task 1 therefore leads,
    // 2 and 7 follow by their order in the table, and 3 goes last although the server named it
    // first.
    base::ByteArray list = dailyList({{3, 2, 1}, {2, 0, 4}, {1, 1, 3}, {7, 0, 0}});
    CDailyMissionData data = CDailyMissionData::read(list);
    EXPECT_EQ(numbers(data), (std::vector<int>{1, 2, 7, 3}));
    EXPECT_EQ(data.iDailyInitSec, 500u);
    EXPECT_FALSE(data.bMissionLock);
    // Place 1 holds task 2, whose table row gives a target of 9, 200 coins and 1 gem. Reward 0 is
    // the coins and reward 1 the gems.
    EXPECT_EQ(data.listDailyItemData[1].iTargetProgress, 9u);
    EXPECT_EQ(data.listDailyItemData[1].aryRewardItem[1].m_iItemValue, 1u);

    // Two tasks of one rank and one order keep the order they came in.
    base::ByteArray twins = dailyList({{9, 0, 1}, {8, 0, 2}});
    EXPECT_EQ(numbers(CDailyMissionData::read(twins)), (std::vector<int>{9, 8}));

    // With no records the mission page counts as locked, and the reset time stays 0 because the
    // message carries none.
    base::ByteArray none = dailyList({});
    const CDailyMissionData empty = CDailyMissionData::read(none);
    EXPECT_TRUE(empty.bMissionLock);
    EXPECT_EQ(empty.iDailyInitSec, 0u);
}

TEST_F(Missions, AClaimHandsTheFollowUpWithTheOldOrderOrClosesTheTask) {
    CMissionMgr& missions = CMissionMgr::Instance();
    // Tasks 1 and 3 can be claimed and task 2 is unfinished. Both claims below work on this one
    // list, so their order matters.
    base::ByteArray list = dailyList({{1, 1, 3}, {2, 0, 4}, {3, 1, 1}});
    missions.setDailyMissionInit(list);
    // [14, 12, 1, task 1, one reward of 100 coins, follow-up 7], read from byte 2.
    base::ByteArray claim(base::Bytes{14, 12, 1, 0, 1, 1, 1, 0, 0, 0, 100, 0, 7});
    // Skips the two heading bytes. What follows is the result 1, the task in two bytes, the reward
    // count, a reward of one kind byte and a four-byte amount, and the follow-up task in two
    // bytes.
    claim.setPosition(2);
    missions.setDailyMissionGetReward(claim);
    const CDailyMissionData& after = *missions.dailyData();
    // Task 3 is the one still claimable, so it moves to the front. Task 7 takes over order 1 from
    // task 1 and so stands before task 2, although its own row says 7.
    EXPECT_EQ(numbers(after), (std::vector<int>{3, 7, 2}));
    EXPECT_EQ(after.listDailyItemData[1].iMissionOrder, 1) << "the follow-up keeps the claimed task's place";
    EXPECT_EQ(after.listDailyItemData[1].iNowProgress, 0u);
    EXPECT_EQ(after.listDailyItemData[1].iTargetProgress, 5u);

    // Task 3 pays 1 * 256 + 44 = 300 coins, as its row says, and names follow-up 0, which means
    // there is none. The task then stays in the list as claimed and sinks to the end.
    base::ByteArray last(base::Bytes{14, 12, 1, 0, 3, 1, 1, 0, 0, 1, 44, 0, 0});
    last.setPosition(2);
    missions.setDailyMissionGetReward(last);
    EXPECT_EQ(numbers(*missions.dailyData()), (std::vector<int>{7, 2, 3}));
    EXPECT_EQ(missions.dailyData()->listDailyItemData[2].eMissionStatus, EMissionStatus::RECEIVED);

    // A paid claim cut short (before its task, or inside its reward) asks for the counts, since the server paid it.
    testkit::ServiceLink link{std::nullopt};
    // The first message ends after one byte of the task number. The second names task 2 but ends
    // after two of the four amount bytes.
    for (const base::Bytes& cut : {base::Bytes{14, 12, 1, 0}, base::Bytes{14, 12, 1, 0, 2, 1, 1, 0, 0}}) {
        base::ByteArray reply(cut);
        reply.setPosition(2);
        // Cleared on each pass, so one request for the counts is expected per cut message and not
        // one for both.
        link.sent.clear();
        missions.setDailyMissionGetReward(reply);
        EXPECT_EQ(link.sent, std::vector<base::Bytes>{base::Bytes({10, 255})}) << cut.size() << " bytes";
        EXPECT_EQ(missions.dailyData()->listDailyItemData[1].eMissionStatus, EMissionStatus::NOT_YET_REACHED)
            << cut.size() << " bytes: task 2 is not taken for claimed";
    }
}

TEST_F(Missions, TheRedDotFollowsTheNoticesOfBothPages) {
    CMissionMgr& missions = CMissionMgr::Instance();
    // The task number in two bytes, here 2. The notice alone lights the dot and starts fetching
    // the task's picture; no list has been read yet.
    base::ByteArray reached(base::Bytes{0, 2});
    missions.updateDailyMissionFlag(reached);
    EXPECT_TRUE(missions.notice(Page::DAILY));
    EXPECT_TRUE(redDot());
    EXPECT_EQ(missions.iconsDownloading(), std::vector<std::string>{"00_102.png"});

    // Opening the list clears the daily notice; the dot follows when the dialog closes.
    base::ByteArray list = dailyList({{1, 0, 0}});
    missions.setDailyMissionInit(list);
    // The notice and the dot are separate states: reading the list lowers the daily notice, while
    // the dot keeps its old value until it is worked out again.
    EXPECT_FALSE(missions.notice(Page::DAILY));
    EXPECT_TRUE(redDot());

    missions.updateNotice(Page::ACHIEVEMENT, true);
    // The day change concerns the daily page. The dot joins both pages, so the waiting trophy must
    // keep it lit.
    missions.setDailyMissionChangeDay();
    EXPECT_TRUE(redDot()) << "a trophy still waits";
    missions.updateNotice(Page::ACHIEVEMENT, false);
    // Lowering the last notice is followed by this call, which works the dot out anew from both
    // pages.
    missions.updateToolbarNotice();
    EXPECT_FALSE(redDot());

    // A task without a row still rings, and downloads no picture.
    base::ByteArray unknown(base::Bytes{0, 99});
    missions.updateDailyMissionFlag(unknown);
    EXPECT_TRUE(redDot());
    // Still the one picture asked for earlier in this test, for task 2.
    EXPECT_EQ(missions.iconsDownloading().size(), 1u);
}

TEST_F(Missions, TrophiesListClaimableFirstWithShortNumbersAndTheirPictures) {
    // Four trophies with consecutive numbers, of which the second and fourth can be claimed and
    // the third already is.
    std::vector<Lobby::CTrophyPacket> records(4);
    const int states[] = {0, 1, 2, 1};
    for (int i = 0; i < 4; ++i) records[i] = {static_cast<uint32_t>(10101 + i), static_cast<uint8_t>(states[i])};
    const auto shown = Lobby::CTrothyScrollMgr::SortTrophy(records);
    std::vector<int> order;
    for (const auto& r : shown) order.push_back(r.m_iNo);
    // m_iNo is the index in the unsorted input, not the trophy's number. Claimable 1 and 3 come
    // first in their old order, then the unfinished 0, then the claimed 2.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 0, 2})) << "each keeps its place in the player's list for the claim";

    // The number is cut, not rounded: 1,500 becomes 1K and 2,500,000 becomes 2M. Below 1,000 it
    // stays as it is.
    const std::pair<int32_t, const char*> shortened[] = {{999, "999"},      {1'500, "1K"},     {1'234'567, "1M"},
                                                         {2'500'000, "2M"}, {5'000'000, "5M"}, {1'000'000'000, "1G"}};
    for (const auto& [value, text] : shortened) EXPECT_EQ(Lobby::CTrothyScrollMgr::ThousandToKMG(value), text);

    // The picture number is the second and third of five digits: 10512 gives 05, so 5, and 11203
    // gives 12. A number too small for that form gives -1.
    EXPECT_EQ(Lobby::trophyIconNo(10512), 5);
    EXPECT_EQ(Lobby::trophyIconNo(11203), 12);
    EXPECT_EQ(Lobby::trophyIconNo(42), -1);
}

TEST_F(Missions, RowsMadeBeforeTheListArrivesShowItOnceItDoes) {
    engine::World world;
    engine::Object& content = world.createObject("Content");
    // Inactive while it is put together, so the components wake with their fields already set. The
    // other rigs in this file are built the same way.
    content.setActive(false);
    engine::Object& row = world.createObject("Row", &content);
    engine::Object& button = world.createObject("BtnCollect", &row);
    button.addComponent<engine::Image>();
    button.addComponent<engine::Button>();
    // Paths count from the top object Content and not from the row that holds the component, hence
    // "Row/BtnCollect".
    engine::setField(row.addComponent<Mission::CDailyMissionItemView>(), "m_btnCollect",
                     engine::Value("Row/BtnCollect"));
    auto& list = content.addComponent<UITools::UIScrollOptimize>();
    engine::setField(list, "m_itemPtototype", engine::Value("Row"));
    engine::setField(list, "m_instantateItemCount", engine::Value(4));
    engine::setField(list, "m_fItemSize", engine::Value(100));
    auto& rows = content.addComponent<Mission::CDailyMissionScrollView>();
    content.setActive(true);
    world.step(false);  // the screen first: its rows stand empty and hidden
    // The list may hold null entries, which count as not shown.
    auto shown = [&] {
        int n = 0;
        for (const auto& item : list.items()) n += item && item->activeSelf() ? 1 : 0;
        return n;
    };
    ASSERT_EQ(list.items().size(), 4u);
    EXPECT_EQ(shown(), 0);

    // Three tasks for four rows: the fourth row must stay hidden, and the content becomes 3 * 100
    // = 300 high.
    base::ByteArray reply = dailyList({{1, 1, 3}, {2, 0, 4}, {3, 0, 0}});
    const CDailyMissionData data = CDailyMissionData::read(reply);
    // The list is handed over by address, so `data` has to outlive the rows' use of it.
    rows.updateItemData(&data.listDailyItemData);
    rows.updateMissionView();
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(content.transform().sizeDelta().y, 300);
    auto* first = list.items()[0]->getComponent<Mission::CDailyMissionItemView>();
    EXPECT_TRUE(first->collectButton()->interactable()) << "the reached task can be collected";
    EXPECT_FALSE(list.items()[1]->getComponent<Mission::CDailyMissionItemView>()->collectButton()->interactable());
}

TEST_F(Missions, TheWheelsWaitReadsInHoursMinutesAndSecondsWithTheDaysInFront) {
    using activities::CWheelEntrance;
    // 3725 is 1 * 3600 + 2 * 60 + 5. 86,399 is the last value without a day; 90,061 is one day of
    // 86,400 plus 3,661, and the day goes in front with a dot.
    EXPECT_EQ(CWheelEntrance::sec2strHMS(3725), "01:02:05");
    EXPECT_EQ(CWheelEntrance::sec2strHMS(59), "00:00:59");
    EXPECT_EQ(CWheelEntrance::sec2strHMS(86'399), "23:59:59");
    EXPECT_EQ(CWheelEntrance::sec2strHMS(90'061), "1.01:01:01");
}

TEST_F(Missions, TheWheelButtonCountsDownPlainOrSpedUpAndLightsItsIconWhenTheWheelIsReady) {
    using Mode = activities::CWheelEntrance::EuiMode;
    engine::World world;
    // A wheel entrance built by hand, with one bare object for each part it switches, so that a
    // check on an object's active state shows which mode is on.
    engine::Object& root = world.createObject("Entrance");
    root.setActive(false);
    engine::Object& button = world.createObject("Wheel", &root);
    button.addComponent<engine::Image>();
    button.addComponent<engine::Button>();
    for (const char* name : {"Time", "SpeedTime"}) world.createObject(name, &root).addComponent<engine::Text>();
    for (const char* name : {"Frame", "Ready", "Bar1", "Bar2"}) world.createObject(name, &root);
    world.createObject("SpeedUp", &root).addComponent<engine::Image>();
    engine::Object& icon = world.createObject("Icon", &root);
    auto& effect = icon.addComponent<activities::CWheelEffect>();
    // The effect and the turning sit on the same object. The effect reaches the rotation through
    // its path and switches the component on and off, not the object.
    auto& turning = icon.addComponent<ui::rotate>();
    engine::setField(effect, "m_wheelRotate", engine::Value("Icon"));
    auto& wheel = root.addComponent<activities::CWheelEntrance>();
    for (auto [field, path] : {std::pair{"m_wheelBtn", "Wheel"},
                               {"m_charGenTimer", "Time"},
                               {"m_charSpeedupTimer", "SpeedTime"},
                               {"m_TimerFrame", "Frame"},
                               {"m_imgFreeSpin", "Ready"},
                               {"m_imageSpeedUp", "SpeedUp"},
                               {"m_wheelEffect", "Icon"}})
        engine::setField(wheel, field, engine::Value(path));
    engine::setField(wheel, "m_aryLevelBar", engine::Value(engine::Value::List{"Bar1", "Bar2"}));
    // Works by activeSelf, so it tells what the entrance did to this very object. The name must
    // exist, since the result of findChild is used unchecked.
    const auto shown = [&root](const char* name) { return root.findChild(name)->activeSelf(); };
    const auto words = [&root](const char* name) { return root.findChild(name)->getComponent<engine::Text>()->text(); };

    core::CPlayerMgr& player = core::CPlayerMgr::instance();
    // A wait of 3,725 seconds reads 01:02:05, and a play count of 1 lights the first of the two
    // level bars.
    player.set_iNextWheelSec(3725);
    player.set_iWheelPlayCount(1);
    // The mode stays empty until the entrance has been active for a frame, even though the
    // player's values are already there.
    EXPECT_EQ(wheel.uiMode(), Mode::NULL_MODE);
    root.setActive(true);
    world.step(false);
    EXPECT_EQ(wheel.uiMode(), Mode::TIME_NOR);
    EXPECT_EQ(words("Time"), "01:02:05");
    EXPECT_TRUE(shown("Time") && shown("Frame") && shown("SpeedUp"));
    EXPECT_FALSE(shown("SpeedTime") || shown("Ready"));
    EXPECT_TRUE(shown("Bar1"));
    EXPECT_FALSE(shown("Bar2"));
    EXPECT_FALSE(turning.enabled()) << "the icon stands still while the wheel waits";

    // The wait itself does not change. A running speed-up only moves the same time to the other
    // label, and refreshAll is what picks up the new value.
    player.set_iEndSpeedUpSec(600);
    wheel.refreshAll();
    EXPECT_EQ(wheel.uiMode(), Mode::TIME_SPEEDUP);
    EXPECT_EQ(words("SpeedTime"), "01:02:05");
    EXPECT_TRUE(shown("SpeedTime") && shown("Frame"));
    EXPECT_FALSE(shown("Time"));

    // The speed-up still has its 600 seconds here, so this also shows that a finished wait wins
    // over it.
    player.set_iNextWheelSec(0);
    wheel.refreshAll();
    EXPECT_EQ(wheel.uiMode(), Mode::TIME_UP);
    EXPECT_TRUE(shown("Ready"));
    EXPECT_FALSE(shown("SpeedTime") || shown("Frame") || shown("SpeedUp"));
    EXPECT_TRUE(turning.enabled()) << "the ready wheel's icon turns";
    EXPECT_FLOAT_EQ(turning.speed(), 42);
    // The player outlives this test and clean() leaves these two values alone; the next wheel wait
    // is already 0.
    player.set_iEndSpeedUpSec(0);
    player.set_iWheelPlayCount(0);
}

/// The toolbar's three locked buttons, each with a mask listener, and the unlock animation they copy.
struct LockRig {
    // Builds the toolbar around one prototype effect. With effectTellsItsEnd false the prototype
    // has no end callback, so neither do its copies, and no animation can report that it is over.
    explicit LockRig(const char* levels, bool effectTellsItsEnd = true) {
        // Stored before the manager wakes, since its unlock levels come from this table. An empty
        // string leaves the settings without lines.
        core::CGameDataMgr::instance().storeTable("readgameSetting.ver", levels);
        engine::Object& root = world.createObject("Toolbar");
        root.setActive(false);
        engine::Object& effect = world.createObject("UnlockEffect", &root);
        if (effectTellsItsEnd) effect.addComponent<ui::AnimationEndCallBack>();
        world.createObject("BlackMask", &root).addComponent<engine::Image>();
        engine::Value::List buttons;
        // The order of names is the order of slots: machines, friends, missions. Each button's
        // name doubles as the path its field is set to.
        for (const char* name : {"BtnMachines", "BtnFriends", "BtnMissions"}) {
            engine::Object& button = world.createObject(name, &root);
            button.addComponent<engine::Image>();
            button.addComponent<engine::Button>();
            engine::setField(button.addComponent<activities::CLockButton>(), "m_btn", engine::Value(name));
            buttons.emplace_back(name);
        }
        manager = &root.addComponent<activities::CLockButtonMgr>();
        engine::setField(*manager, "m_aryLockBtn", engine::Value(buttons));
        engine::setField(*manager, "m_unlockEffect", engine::Value("UnlockEffect"));
        engine::setField(*manager, "m_imgBlackMsk", engine::Value("BlackMask"));
        root.setActive(true);
        world.step(false);
    }
    // Dereferences without a check, so it is meant for the three slots the rig fills.
    activities::CLockButton& button(activities::CLockButtonMgr::E_BTN slot) { return *manager->button(slot); }
    // The end callback of the copy now playing on a button, or null when no copy plays or the copy
    // has none. Calling End() on it stands in for the animation running out.
    static ui::AnimationEndCallBack* relay(activities::CLockButton& b) {
        engine::Object* copy = b.playingEffect();
        return copy ? copy->getComponent<ui::AnimationEndCallBack>() : nullptr;
    }

    engine::World world;
    activities::CLockButtonMgr* manager = nullptr;
};

// Sixteen settings lines: machine mode at 8 (line 11), the friends at 8 too (line 15), the missions at 5 (line 16).
constexpr const char* kLevels =
    "a\t-\t1\nb\t-\t1\nc\t-\t1\nd\t-\t1\ne\t-\t1\nf\t-\t1\ng\t-\t1\nh\t-\t1\ni\t-\t1\nj\t-\t1\n"
    "MachineModeUnlockLv\t-\t8\nl\t-\t1\nm\t-\t1\nn\t-\t1\nFriendsUnlockLv\t-\t8\nDailyMissionUnlockLv\t-\t5\n";

TEST_F(Missions, ButtonsReachedTogetherEachUnlockOnTheirOwnAnimationUnderOneMask) {
    using E = activities::CLockButtonMgr::E_BTN;
    LockRig rig(kLevels);
    EXPECT_EQ(rig.manager->unlockLevels(), (std::array<int, 3>{8, 8, 5}));
    // Level 3 is below all three levels, so everything starts locked. The jump to 9 then passes
    // all of them in one refresh.
    rig.manager->initData(3);
    for (E slot : {E::MahineMode, E::Slot, E::DailyMission}) EXPECT_FALSE(rig.button(slot).unlocked());
    EXPECT_FALSE(rig.manager->m_bMissionUnlockLv);

    // The bonus entrance asked for, waiting or open.
    const auto entrances = [] {
        size_t n = 0;
        for (const auto* list : {&ui::DialogMgr::waiting(), &ui::DialogMgr::opened()})
            for (const auto& record : *list) n += record->_sBundleTemplateName() == "preLobbyBonusEntrance";
        return n;
    };
    rig.manager->RefreshStatus(9);
    EXPECT_TRUE(rig.manager->m_bMissionUnlockLv);
    EXPECT_FALSE(rig.manager->m_bPlayedMissionUnlickAni) << "the entrance plays the missions' own unlock";
    EXPECT_EQ(entrances(), 0u) << "the entrance waits for the toolbar's own unlocks";
    ui::AnimationEndCallBack* first = LockRig::relay(rig.button(E::MahineMode));
    ui::AnimationEndCallBack* second = LockRig::relay(rig.button(E::Slot));
    ui::AnimationEndCallBack* third = LockRig::relay(rig.button(E::DailyMission));
    ASSERT_TRUE(first && second && third);
    // One shared effect would end for all the buttons at once; three separate copies let each
    // button open on its own.
    EXPECT_TRUE(first != second && second != third);
    EXPECT_TRUE(rig.manager->maskShown());

    // Ended out of order on purpose: the mask must wait for the number of copies still playing,
    // not for the last one started.
    second->End();
    EXPECT_TRUE(rig.button(E::Slot).unlocked());
    EXPECT_FALSE(rig.button(E::MahineMode).unlocked());
    EXPECT_TRUE(rig.manager->maskShown()) << "two copies still play";
    first->End();
    EXPECT_EQ(entrances(), 0u);
    third->End();
    for (E slot : {E::MahineMode, E::Slot, E::DailyMission}) EXPECT_TRUE(rig.button(slot).unlocked());
    EXPECT_FALSE(rig.manager->maskShown());
    EXPECT_EQ(entrances(), 1u) << "asked for once the mask has gone";
    // A finished copy is removed with the next frame. The search includes inactive objects, so the
    // one relay left is the prototype's.
    rig.world.step(false);
    EXPECT_EQ(rig.world.findObjectsOfType<ui::AnimationEndCallBack>(true).size(), 1u) << "each copy goes with its end";
}

TEST_F(Missions, AHiddenButtonReachingItsLevelOpensAtOnceAndHoldsNoMask) {
    using E = activities::CLockButtonMgr::E_BTN;
    LockRig rig(kLevels);
    // At level 5 the missions are open, which leaves two buttons due at 8. Reaching exactly 8 is
    // enough to unlock them.
    rig.manager->initData(5);  // the missions open already: the machines and the hidden friends are due at 8
    rig.button(E::Slot).object().setActive(false);
    rig.manager->RefreshStatus(8);
    EXPECT_TRUE(rig.button(E::Slot).unlocked());
    // The hidden button opens without a copy, so it must not be counted among the animations the
    // mask waits for.
    EXPECT_EQ(rig.button(E::Slot).playingEffect(), nullptr);
    ui::AnimationEndCallBack* machines = LockRig::relay(rig.button(E::MahineMode));
    ASSERT_TRUE(machines);
    EXPECT_TRUE(rig.manager->maskShown());
    machines->End();
    EXPECT_FALSE(rig.manager->maskShown()) << "the hidden button's copy never plays, so it must not be waited for";

    // Every button hidden: the mask never shows.
    LockRig hidden(kLevels);
    hidden.manager->initData(3);
    for (E slot : {E::MahineMode, E::Slot, E::DailyMission}) hidden.button(slot).object().setActive(false);
    hidden.manager->RefreshStatus(9);
    EXPECT_FALSE(hidden.manager->maskShown());
    for (E slot : {E::MahineMode, E::Slot, E::DailyMission}) EXPECT_TRUE(hidden.button(slot).unlocked());
}

/// A dialog record that only carries the open event, for an entrance opened outside the dialog manager.
struct BareRecord : ui::IDialog {
    void load() override {}
    void run() override {}
    void close() override {}
    void destroyImmediate() override {}
    bool canBeForcedOff() override { return true; }
    void onCloseDialogByReturnButton() override {}
    ui::DialogState& state() override { return m_state; }
    ui::DialogState m_state;
};

/// Opens an entrance over the rig's toolbar and ends its open animation.
activities::BonusEntranceView& openEntrance(LockRig& rig, const std::shared_ptr<BareRecord>& record) {
    // Placed beside the toolbar and not under it, so the entrance has to find the toolbar's lock
    // manager by itself.
    engine::Object& object = rig.world.createObject("Entrance");
    object.setActive(false);
    engine::Object& lock = rig.world.createObject("UnlockDaily", &object);
    auto& entrance = object.addComponent<activities::BonusEntranceView>();
    engine::setField(entrance, "m_unlockDaily", engine::Value("UnlockDaily"));
    entrance.set_DlgInfo(record);
    // The missions' door starts locked, which lets the tests see the moment it opens.
    lock.setActive(true);
    object.setActive(true);
    rig.world.step(false);
    // The unlock starts from the after-open event. It is raised by hand, since no dialog manager
    // runs here, and after a frame, so that the entrance is already awake to hear it.
    record->_actionAnimation_AfterOpen().raise();
    return entrance;
}

// Finds a copy by its end callback and its direct parent, so copies playing on toolbar buttons are
// passed over. Null means that no copy hangs there.
engine::Object* copyUnder(engine::Object& parent) {
    for (auto* relay : parent.world().findObjectsOfType<ui::AnimationEndCallBack>(true))
        if (relay->object().parent() == &parent) return &relay->object();
    return nullptr;
}

TEST_F(Missions, TheEntrancePlaysItsOwnMissionsUnlockAndClosingItMidwayLeavesTheToolbarWhole) {
    using E = activities::CLockButtonMgr::E_BTN;
    LockRig rig(kLevels);
    rig.manager->initData(3);
    // 5 reaches the missions' level but not the 8 of the other two, so one button animation holds
    // the mask.
    rig.manager->RefreshStatus(5);  // the missions' level: its button and the entrance both unlock
    EXPECT_TRUE(rig.manager->m_bMissionUnlockLv);
    ui::AnimationEndCallBack* button = LockRig::relay(rig.button(E::DailyMission));
    ASSERT_TRUE(button);
    EXPECT_TRUE(rig.manager->maskShown());

    auto record = std::make_shared<BareRecord>();
    activities::BonusEntranceView& entrance = openEntrance(rig, record);
    // The flag is raised when the animation starts, not when it ends. Closing the entrance midway
    // therefore does not make the unlock due again.
    EXPECT_TRUE(rig.manager->m_bPlayedMissionUnlickAni) << "the entrance plays it once";
    engine::Object* own = copyUnder(entrance.object());
    ASSERT_NE(own, nullptr) << "the entrance plays a copy of its own";
    EXPECT_NE(own, &button->object());
    engine::Object* prototype = rig.manager->object().findChild("UnlockEffect");
    EXPECT_NE(own, prototype);
    EXPECT_TRUE(entrance.object().findChild("UnlockDaily")->activeSelf()) << "the lock stays until the copy ends";

    // Closing the entrance mid-animation takes its copy only: the button's ends and drops the mask.
    rig.world.destroy(entrance.object());
    // destroy() takes effect with the frame, unlike destroyImmediate, so the checks come after a
    // step.
    rig.world.step(false);
    EXPECT_EQ(rig.manager->object().findChild("UnlockEffect"), prototype) << "the animation the copies come from stays";
    // Still the same relay: the button's copy was untouched when the entrance took its own copy
    // away.
    EXPECT_EQ(LockRig::relay(rig.button(E::DailyMission)), button);
    button->End();
    EXPECT_TRUE(rig.button(E::DailyMission).unlocked());
    EXPECT_FALSE(rig.manager->maskShown());
    EXPECT_TRUE(ui::DialogMgr::waiting().empty()) << "the entrance the player opened played it: none is asked for";

    // A second entrance, the unlock due again, plays a fresh copy and opens the door at its end.
    rig.manager->m_bPlayedMissionUnlickAni = false;
    activities::BonusEntranceView& again = openEntrance(rig, std::make_shared<BareRecord>());
    engine::Object* second = copyUnder(again.object());
    ASSERT_NE(second, nullptr);
    // The lock goes within the call itself, whereas the copy needs one more frame to disappear.
    second->getComponent<ui::AnimationEndCallBack>()->End();
    EXPECT_FALSE(again.object().findChild("UnlockDaily")->activeSelf());
    rig.world.step(false);
    EXPECT_EQ(copyUnder(again.object()), nullptr) << "the copy goes with its end";
}

TEST_F(Missions, AnEntranceUnlockThatCannotTellItsEndOpensTheMissionsDoorAtOnce) {
    // Without an end callback nothing would ever open the door, so the entrance must not wait for
    // one. The unlock still counts as played.
    LockRig rig(kLevels, false);
    rig.manager->initData(3);
    rig.manager->RefreshStatus(5);
    activities::BonusEntranceView& entrance = openEntrance(rig, std::make_shared<BareRecord>());
    EXPECT_TRUE(rig.manager->m_bPlayedMissionUnlickAni);
    EXPECT_FALSE(entrance.object().findChild("UnlockDaily")->activeSelf()) << "the door opens without waiting";
    EXPECT_EQ(entrance.unlockEffect(), nullptr);
}

TEST_F(Missions, APlayerAboveEveryLevelFindsTheButtonsOpenAndNoUnlockDue) {
    LockRig rig(kLevels);
    // Level 20 is past all the levels at the start, so the missions' unlock is marked as played
    // too. A later refresh at the same level then starts no animation and shows no mask.
    rig.manager->initData(20);
    for (auto slot : {activities::CLockButtonMgr::MahineMode, activities::CLockButtonMgr::DailyMission})
        EXPECT_TRUE(rig.manager->button(slot)->unlocked());
    EXPECT_TRUE(rig.manager->m_bMissionUnlockLv && rig.manager->m_bPlayedMissionUnlickAni);
    rig.manager->RefreshStatus(20);
    EXPECT_EQ(rig.manager->button(activities::CLockButtonMgr::MahineMode)->playingEffect(), nullptr);
    EXPECT_FALSE(rig.manager->maskShown());

    // No settings lines at all: the missing unlock level reads as 0, so even level 1 reaches it
    // and the button stands open.
    LockRig empty("");
    empty.manager->initData(1);
    EXPECT_TRUE(empty.manager->button(activities::CLockButtonMgr::DailyMission)->unlocked())
        << "a level the settings lack is 0";
}

}  // namespace
