/*
 * Checks the blackboard, a static store shared by the whole program that keeps a status for each
 * key, tells subscribers about every set, and runs the callbacks of a wait group once its last
 * awaited object completes. Keys are either enumeration values or object addresses. Listeners note
 * the keys they hear and may change the subscriptions from inside a call, which is how the tests
 * probe the order of delivery and changes made halfway through it. Because the state outlives a
 * single test, the fixture destroys it before and after each one.
 */
#include <gtest/gtest.h>

#include "core/board/CBlackBoardMode.h"

namespace {

using core::BoardKey;
using core::CBlackBoardMode;
using core::ERecordObject;
using core::ERecordStatus;

// A second enumeration, used to show that a key holds the kind of its enumeration as well as the
// number.
enum class OtherKeys { Zero = 0 };

/// A subscriber that records what it heard and can act while being called.
struct Listener {
    // Owner of the delegates made by `callback()`; when the listener dies this ends with it, and a
    // later set must pass over them.
    base::Lifetime life;
    std::vector<BoardKey> heard;
    // Optional action run inside the notification. It is tested before the call because an empty
    // `std::function` throws when called.
    std::function<void()> whileCalled;
    void onStatus(BoardKey key) {
        // Noted before the action runs, so a listener that unsubscribes itself still counts the
        // call it is in.
        heard.push_back(key);
        if (whileCalled) whileCalled();
    }
    // The handler captures `this`, so the listener must stay at its address while subscribed.
    CBlackBoardMode::DelegateStatusUpdate callback() {
        return CBlackBoardMode::DelegateStatusUpdate(life, [this](BoardKey key) { onStatus(key); });
    }
    // Made afresh each time, yet the same subscriber: same owner, same handler.
    CBlackBoardMode::DelegateStatusUpdate member() {
        return CBlackBoardMode::DelegateStatusUpdate::member(this, &Listener::onStatus);
    }
    const base::Lifetime& lifetime() const { return life; }
};

class Board : public ::testing::Test {
protected:
    // Clears whatever earlier tests in the same program left on the board.
    void SetUp() override { CBlackBoardMode::doDestroy(); }
    // The test body's listeners and counters are already gone here, so delegates that refer to
    // them must not stay on the board for the next test.
    void TearDown() override { CBlackBoardMode::doDestroy(); }
};

TEST_F(Board, KeysCompareByEnumerationAndValueOrByObject) {
    // Both hold 0 and serve only as addresses: a status set for `a` must not show up under `b`.
    int a = 0, b = 0;
    CBlackBoardMode::setObjectStatus(ERecordObject::LOBBY_TOOLBAR, ERecordStatus::COMPLETED);
    CBlackBoardMode::setObjectStatus(BoardKey(&a), ERecordStatus::WAITING);
    EXPECT_EQ(CBlackBoardMode::getObjectStatus(ERecordObject::LOBBY_TOOLBAR), ERecordStatus::COMPLETED);
    EXPECT_EQ(CBlackBoardMode::getObjectStatus(OtherKeys::Zero), ERecordStatus::NONE);  // same number, other kind
    EXPECT_EQ(CBlackBoardMode::getObjectStatus(BoardKey(&a)), ERecordStatus::WAITING);
    EXPECT_EQ(CBlackBoardMode::getObjectStatus(BoardKey(&b)), ERecordStatus::NONE);

    // Reading a status gives NONE for a stored NONE and for a missing key alike; the result of
    // `removeObject` tells the two apart.
    CBlackBoardMode::setObjectStatus(ERecordObject::LOBBY_MAP_SET, ERecordStatus::NONE);
    EXPECT_TRUE(CBlackBoardMode::removeObject(ERecordObject::LOBBY_MAP_SET));  // stored although NONE
    EXPECT_FALSE(CBlackBoardMode::removeObject(ERecordObject::LOBBY_MAP_SET));
}

TEST_F(Board, AllCompletedNeedsEveryKey) {
    CBlackBoardMode::setObjectStatus(ERecordObject::LOBBY_TOOLBAR, ERecordStatus::COMPLETED);
    CBlackBoardMode::setObjectStatus(ERecordObject::LOBBY_MAP_BUNDLE, ERecordStatus::WAITING);
    EXPECT_FALSE(
        CBlackBoardMode::getObjectStatusCOMPLETED({ERecordObject::LOBBY_TOOLBAR, ERecordObject::LOBBY_MAP_BUNDLE}));
    EXPECT_TRUE(CBlackBoardMode::getObjectStatusCOMPLETED({ERecordObject::LOBBY_TOOLBAR}));
    // With no keys to wait for, nothing is outstanding, so the answer is true.
    EXPECT_TRUE(CBlackBoardMode::getObjectStatusCOMPLETED(std::span<const BoardKey>{}));
}

TEST_F(Board, EverySetIsToldOnceToEachSubscriberInOrder) {
    Listener first, second;
    std::vector<int> order;
    first.whileCalled = [&] { order.push_back(1); };
    second.whileCalled = [&] { order.push_back(2); };
    CBlackBoardMode::addDelegate(first.member());
    CBlackBoardMode::addDelegate(second.member());
    // The list goes from first, second to second, first. Each of the two sets below therefore
    // appends 2 and then 1, giving 2, 1, 2, 1.
    CBlackBoardMode::addDelegate(first.member());  // moves to the end, still once
    CBlackBoardMode::setObjectStatus(ERecordObject::LOBBY_MAP_SET, ERecordStatus::COMPLETED);
    CBlackBoardMode::setObjectStatus(ERecordObject::LOBBY_MAP_SET, ERecordStatus::COMPLETED);  // unchanged, still told
    EXPECT_EQ(order, (std::vector<int>{2, 1, 2, 1}));
    EXPECT_EQ(first.heard.front(), BoardKey(ERecordObject::LOBBY_MAP_SET));

    // This delegate is a new one, but it equals the one added earlier, so the removal finds it.
    // The third set then reaches `second` alone: 2 calls against 3.
    CBlackBoardMode::removeDelegate(first.member());
    CBlackBoardMode::setObjectStatus(ERecordObject::LOBBY_MAP_SET, ERecordStatus::WAITING);
    EXPECT_EQ(first.heard.size(), 2u);
    EXPECT_EQ(second.heard.size(), 3u);
}

TEST_F(Board, ChangesMadeDuringACallCountFromTheNextSet) {
    Listener quitter, late, after;
    // Alters the subscriptions while `setObjectStatus` is still going through them: the set under
    // way must keep to the subscribers it began with.
    quitter.whileCalled = [&] {
        CBlackBoardMode::removeDelegate(quitter.member());
        CBlackBoardMode::addDelegate(late.member());
    };
    CBlackBoardMode::addDelegate(quitter.member());
    CBlackBoardMode::addDelegate(after.member());
    CBlackBoardMode::setObjectStatus(ERecordObject::GameOnceSpinEnd, ERecordStatus::COMPLETED);
    EXPECT_EQ(quitter.heard.size(), 1u);
    EXPECT_EQ(after.heard.size(), 1u);  // the ones after a quitter still hear this set
    EXPECT_EQ(late.heard.size(), 0u);   // joined during it
    CBlackBoardMode::setObjectStatus(ERecordObject::GameOnceSpinEnd, ERecordStatus::NONE);
    EXPECT_EQ(quitter.heard.size(), 1u);
    EXPECT_EQ(late.heard.size(), 1u);
}

TEST_F(Board, ASubscriberThatThrowsOrDiedDoesNotStopTheOthers) {
    Listener survivor;
    // On the heap so that it can die before the set while the other subscriber lives on.
    auto dead = std::make_unique<Listener>();
    CBlackBoardMode::addDelegate(dead->callback());
    CBlackBoardMode::addDelegate(
        CBlackBoardMode::DelegateStatusUpdate([](BoardKey) { throw std::runtime_error("x"); }));
    // Added last, so that the set has to get past both the dead subscriber and the throwing one to
    // reach it.
    CBlackBoardMode::addDelegate(survivor.callback());
    dead.reset();
    // The exception must not leave this call either, or the check below would not be reached.
    CBlackBoardMode::setObjectStatus(ERecordObject::LOBBY_TOOLBAR, ERecordStatus::COMPLETED);
    EXPECT_EQ(survivor.heard.size(), 1u);
}

TEST_F(Board, AWaitGroupRunsOnceWhenItsLastObjectCompletes) {
    int a = 0, b = 0, stranger = 0;
    int runs = 0;
    const BoardKey key(&a);
    auto count = CBlackBoardMode::DelegateStatusUpdate([&](BoardKey heard) {
        EXPECT_EQ(heard, key);
        ++runs;
    });
    // The first registration creates the group, with `a` awaited and one callback.
    CBlackBoardMode::Register(key, &a, count);
    CBlackBoardMode::Register(key, &b);  // an existing group records an object only with a callback
    // Now `b` is awaited once and the group has two callbacks. Had the line above counted too, `b`
    // would need two completions and the group would not run below.
    CBlackBoardMode::Register(key, &b, count);
    // An object nobody registered does not bring the group any closer to its end.
    CBlackBoardMode::Complete(key, &stranger);
    CBlackBoardMode::Complete(key, &a);
    EXPECT_EQ(runs, 0);
    CBlackBoardMode::Complete(key, &b);
    EXPECT_EQ(runs, 2);  // each callback of the group once
    // The group is gone once it has run, so completing again does nothing.
    CBlackBoardMode::Complete(key, &b);
    EXPECT_EQ(runs, 2);

    CBlackBoardMode::Register(key, &a, count);
    // Drops the whole group without running its callbacks; the completion that follows finds
    // nothing to finish.
    CBlackBoardMode::UnRegister(key);
    CBlackBoardMode::Complete(key, &a);
    EXPECT_EQ(runs, 2);
}

TEST_F(Board, AWaitGroupCountsAnObjectAwaitedTwiceTwice) {
    int a = 0, runs = 0;
    auto count = CBlackBoardMode::DelegateStatusUpdate([&](BoardKey) { ++runs; });
    CBlackBoardMode::Register(ERecordObject::LOBBY_MAP_SET, &a, count);
    // The group now awaits `a`, `a`. Each completion takes one of them off, so the first leaves
    // one outstanding and the second runs both callbacks, hence 2.
    CBlackBoardMode::Register(ERecordObject::LOBBY_MAP_SET, &a, count);
    CBlackBoardMode::Complete(ERecordObject::LOBBY_MAP_SET, &a);
    EXPECT_EQ(runs, 0);
    CBlackBoardMode::Complete(ERecordObject::LOBBY_MAP_SET, &a);
    EXPECT_EQ(runs, 2);
}

TEST_F(Board, DestroyForgetsStatusesGroupsAndSubscribers) {
    Listener listener;
    int a = 0, runs = 0;
    CBlackBoardMode::addDelegate(listener.member());
    CBlackBoardMode::setObjectStatus(ERecordObject::LOBBY_TOOLBAR, ERecordStatus::COMPLETED);
    CBlackBoardMode::Register(ERecordObject::LOBBY_MAP_SET, &a,
                              CBlackBoardMode::DelegateStatusUpdate([&](BoardKey) { ++runs; }));
    CBlackBoardMode::doDestroy();
    // Read before the same key is set again below, which would hide a status that had survived.
    EXPECT_EQ(CBlackBoardMode::getObjectStatus(ERecordObject::LOBBY_TOOLBAR), ERecordStatus::NONE);
    // This and the next line would reach the old subscriber and the old group if either were left.
    // The listener stays at the one call from before the destroy, and `runs` stays at 0.
    CBlackBoardMode::setObjectStatus(ERecordObject::LOBBY_TOOLBAR, ERecordStatus::COMPLETED);
    CBlackBoardMode::Complete(ERecordObject::LOBBY_MAP_SET, &a);
    EXPECT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(runs, 0);
}

}  // namespace
