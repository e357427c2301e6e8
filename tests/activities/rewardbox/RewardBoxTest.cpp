// The reward box: the wire's reward lists, the pending totals that every source adds to, and a box asked for while
// the open box's collect runs.
#include <gtest/gtest.h>

#include <algorithm>

#include "activities/ActivitiesTypes.h"
#include "activities/rewardbox/CUIRewardBox.h"
#include "base/ByteArray.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTypes.h"
#include "ui/WidgetTypes.h"
#include "ui/dialog/DialogMgr.h"

namespace {

using activities::CUIRewardBox;
using UIRewardBox::ERewardType;
using UIRewardBox::ETitleType;
using UIRewardBox::SRewardItem;
using List = CUIRewardBox::RewardList;

// Gives 0 both when there are no totals at all and when the totals hold no slot for this type. A
// test that must know the totals were dropped as a whole asks CUIRewardBox::pending() itself.
uint32_t pendingOf(ERewardType type) {
    const auto pending = CUIRewardBox::pending();
    if (!pending) return 0;
    const auto& slot = (*pending)[static_cast<size_t>(type)];
    return slot ? slot->value : 0;
}

// Matches on the bundle name, so other dialogs in the queue do not count. A box that is already
// open as a view is not counted either.
size_t boxesWaiting() {
    const auto& waiting = ui::DialogMgr::waiting();
    return std::ranges::count_if(
        waiting, [](const ui::DialogPtr& r) { return r->_sBundleTemplateName() == "preRewardBoxBundle"; });
}

// Passes the address of the list, so a call with an empty list hands over a pointer to an empty
// list, not a null one. A braced list at the call lives until the call returns.
void show(const List& rewards, std::function<void()> end, std::function<void()> washEnd) {
    CUIRewardBox::showRewardBox(std::move(end), ETitleType::NORMAL, &rewards, {}, ui::EExcutedScene::All, nullptr,
                                ui::EPriority::NORMAL, false, true, std::move(washEnd));
}

class RewardBox : public ::testing::Test {
protected:
    // Runs once, before the first fixture and its world are built.
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerUiTypes();
        ui::registerWidgetTypes();
        activities::registerActivitiesTypes();
    }
    void SetUp() override {
        // The totals, the title and the deferred boxes are reached through static calls and
        // outlive a test. A view still open at the end goes with the world, after TearDown, and
        // its going can change them again, so SetUp clears them too.
        CUIRewardBox::reset();
        ui::DialogMgr::Clear();
    }
    void TearDown() override {
        CUIRewardBox::reset();
        ui::DialogMgr::Clear();
    }

    /// A box view as its bundle makes it: the three slots and the collect button.
    CUIRewardBox& makeView() {
        // The field paths start below the root, as in "Body/Content". The world owns the view:
        // after destroyImmediate the returned reference must not be used, and a second call builds
        // the next box.
        engine::Object& root = world.createObject("RewardBox");
        engine::Object& body = world.createObject("Body", &root);
        engine::Object& content = world.createObject("Content", &body);
        content.addComponent<UIRewardBox::CRewardContent>();
        world.createObject("BtnCollect", &body).addComponent<engine::Button>();
        auto& view = root.addComponent<CUIRewardBox>();
        engine::setField(view, "m_moveBody", engine::Value("Body"));
        engine::setField(view, "m_RewardContent", engine::Value("Body/Content"));
        engine::setField(view, "m_btnCollect", engine::Value("Body/BtnCollect"));
        return view;
    }

    engine::World world;
};

TEST(RewardList, ItemTypesAndStartPositions) {
    // [count 5] then (type, amount): 1 coins, 2 diamonds, 3 coins, 4 lotto tickets, 9 coins.
    base::ByteArray list(base::Bytes{0xAA, 0xBB, 0xCC, 5, 1, 0, 0, 0, 10, 2, 0,    0,    0,    20,  3,
                                     0,    0,    1,    0, 4, 0, 0, 0, 2,  9, 0x12, 0x34, 0x56, 0x78});
    // Position 3 skips the three leading bytes and lands on the count, 5. Each entry is one type
    // byte and a four-byte amount, high byte first, so 0, 0, 1, 0 is 256. Types 1, 3 and 9 all
    // read as coins, yet their entries stay separate: adding up is left to the pending totals.
    const List read = CUIRewardBox::unPackItemData(list, 3);
    EXPECT_EQ(read, (List{{ERewardType::WORLD_MONEY, 10},
                          {ERewardType::DIAMOND, 20},
                          {ERewardType::WORLD_MONEY, 256},
                          {ERewardType::LOTTERY_TICKET, 2},
                          {ERewardType::WORLD_MONEY, 0x12345678}}));
    // Position 1 is past the 7 and on a count of 0. Read from the start, the 7 would be taken as a
    // count with too few bytes behind it.
    base::ByteArray empty(base::Bytes{7, 0});
    empty.setPosition(1);
    EXPECT_TRUE(CUIRewardBox::unPackItemData(empty, -1).empty()) << "-1 reads on from the current position";
}

TEST_F(RewardBox, CallsWhileTheBoxWaitsMergeIntoOneBox) {
    int firstEnd = 0, lastEnd = 0;
    // No view exists yet, so the first call queues a box and the second only adds to the totals:
    // 100 + 50 = 150 coins, with the 3 diamonds untouched.
    show({{ERewardType::WORLD_MONEY, 100}, {ERewardType::DIAMOND, 3}}, [&] { ++firstEnd; }, nullptr);
    show({{ERewardType::WORLD_MONEY, 50}}, [&] { ++lastEnd; }, nullptr);
    CUIRewardBox::addItem(ERewardType::LOTTERY_TICKET, 0u);  // an amount of 0 through the amount form is ignored
    EXPECT_EQ(boxesWaiting(), 1u);
    EXPECT_EQ(pendingOf(ERewardType::WORLD_MONEY), 150u);
    EXPECT_EQ(pendingOf(ERewardType::DIAMOND), 3u);
    EXPECT_EQ(pendingOf(ERewardType::LOTTERY_TICKET), 0u);

    // The wash alone flies the totals (no toolbar here: both parts end at once) and drops them.
    int landed = 0, counted = 0;
    CUIRewardBox::showJustWashAni([&] { ++landed; }, nullptr, nullptr, CUIRewardBox::kCollectRange, std::nullopt,
                                  [&] { ++counted; });
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(counted, 1);
    // Asks for the totals themselves, since pendingOf would also give 0 for totals that are still
    // there but empty.
    EXPECT_FALSE(CUIRewardBox::pending());
}

TEST_F(RewardBox, TitleTypeStaysUntilTheBoxGoes) {
    CUIRewardBox::setTitleType(ETitleType::SERIALNUM_EXCHANGE);
    show({}, nullptr, nullptr);
    EXPECT_EQ(CUIRewardBox::titleType(), ETitleType::SERIALNUM_EXCHANGE) << "NORMAL leaves the stored title";
    CUIRewardBox& view = makeView();
    // Destroys the view at once instead of at the end of a frame, because the title is checked
    // right after.
    world.destroyImmediate(view.object());
    EXPECT_EQ(CUIRewardBox::titleType(), ETitleType::NORMAL);
}

TEST_F(RewardBox, AddingToAnOpenBoxRefreshesItsSlot) {
    CUIRewardBox& view = makeView();
    // The view exists before the coins are added, so both calls reach an open box: 100, then 100 +
    // 50 = 150 in the same slot.
    CUIRewardBox::addItem(ERewardType::WORLD_MONEY, 100u);
    CUIRewardBox::addItem(ERewardType::WORLD_MONEY, 50u);
    // Index 0 is the coins' slot; shown() is indexed by reward type.
    const auto& slot = view.content()->shown()[0];
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->value, 150u);
}

TEST_F(RewardBox, ABoxAskedForDuringTheCollectOpensOnceTheBoxHasGone) {
    CUIRewardBox& view = makeView();
    int firstWashEnd = 0;
    show({{ERewardType::WORLD_MONEY, 1'000}}, nullptr, [&] { ++firstWashEnd; });
    EXPECT_EQ(boxesWaiting(), 0u) << "the open box refreshes";
    // The wash ends inside this call, but the view stays in its collecting state until it is
    // destroyed. The rest of the test depends on that gap.
    view.onCollect();
    EXPECT_TRUE(view.collecting());
    EXPECT_EQ(firstWashEnd, 1) << "nothing flies without a toolbar: the wash ends at once";

    // The next waiting reward arrives before the closing box has gone.
    int secondWashEnd = 0;
    show({{ERewardType::DIAMOND, 7}}, nullptr, [&] { ++secondWashEnd; });
    EXPECT_EQ(CUIRewardBox::deferredBoxes(), 1u);
    EXPECT_EQ(pendingOf(ERewardType::DIAMOND), 0u) << "kept apart from the closing box, whose end drops its totals";

    // The view's end releases the deferred request: its 7 diamonds become the pending totals and a
    // box is queued for them.
    world.destroyImmediate(view.object());
    EXPECT_EQ(boxesWaiting(), 1u) << "a new box is queued";
    EXPECT_EQ(pendingOf(ERewardType::DIAMOND), 7u);
    EXPECT_EQ(CUIRewardBox::deferredBoxes(), 0u);

    // Its collect runs the second wash-end callback, which asks the server for the next reward.
    CUIRewardBox& next = makeView();
    // An empty list and null callbacks refresh the new view without replacing the wash-end
    // callback that came with the deferred request. The collect below still runs it, while the
    // first box's callback stays at one call.
    show({}, nullptr, nullptr);
    next.onCollect();
    EXPECT_EQ(secondWashEnd, 1);
    EXPECT_EQ(firstWashEnd, 1);
}

TEST_F(RewardBox, ATicketAddedDuringTheCollectComesWithTheBoxThatOpensAfterIt) {
    // The sign-in's lotto-ticket prize: the ticket is added, then a box without a list is asked for.
    CUIRewardBox& view = makeView();
    show({{ERewardType::WORLD_MONEY, 500}}, nullptr, nullptr);
    view.onCollect();
    // The collect is already running, so the ticket has to be kept apart from the totals that go
    // with the closing box.
    CUIRewardBox::addItem(ERewardType::LOTTERY_TICKET, 1u);
    CUIRewardBox::showRewardBox(nullptr, ETitleType::NORMAL, nullptr, {}, ui::EExcutedScene::LOBBYMAP, nullptr,
                                ui::EPriority::ABOVE_NORMAL, false, true, nullptr);
    // The slot may be missing or hold 0; both mean that the ticket is not on show.
    const auto& closingSlot = view.content()->shown()[static_cast<size_t>(ERewardType::LOTTERY_TICKET)];
    EXPECT_FALSE(closingSlot && closingSlot->value > 0) << "the closing box does not show the ticket";

    world.destroyImmediate(view.object());
    EXPECT_EQ(boxesWaiting(), 1u);
    EXPECT_EQ(pendingOf(ERewardType::LOTTERY_TICKET), 1u) << "the closing box's end left the ticket alone";
    EXPECT_EQ(pendingOf(ERewardType::WORLD_MONEY), 0u) << "the first box's coins flew with it";

    CUIRewardBox& next = makeView();
    // Adds nothing, but makes the new view take up the pending totals, which hold the one ticket.
    show({}, nullptr, nullptr);
    const auto& slot = next.content()->shown()[static_cast<size_t>(ERewardType::LOTTERY_TICKET)];
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->value, 1u) << "the new box shows the ticket";
}

}  // namespace
