/*
 * Checks which handlers an Event calls while its list changes: equal callbacks count once, a
 * handler with a dead owner is passed over, and one added during a raise waits for the next. It
 * also shows that an exception is logged without stopping the later handler, and that a Query
 * answers its default until connected.
 */
#include "base/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "testkit/LogCapture.h"

namespace {

struct Listener {
    base::Lifetime life;
    int calls = 0;
    const base::Lifetime& lifetime() const { return life; }
    // Adds the value instead of counting calls, so a doubled callback would make raise(2) give 4.
    void onRaise(int value) { calls += value; }
};

TEST(Event, AddsEqualCallbacksOnceAndRemovesThem) {
    base::Event<int> event;
    Listener listener;
    event.add(base::Callback<int>::member(&listener, &Listener::onRaise));
    event.add(base::Callback<int>::member(&listener, &Listener::onRaise));
    event.raise(2);
    EXPECT_EQ(listener.calls, 2);
    event.remove(base::Callback<int>::member(&listener, &Listener::onRaise));
    event.raise(2);
    EXPECT_EQ(listener.calls, 2);
    EXPECT_TRUE(event.empty());
}

TEST(Event, SkipsDeadOwnersAndSurvivesChangesDuringRaise) {
    base::Event<> event;
    int calls = 0;
    auto listener = std::make_unique<Listener>();
    event.add(base::Callback<>(listener->life, [&] { ++calls; }));
    base::Callback<> selfRemoving;
    selfRemoving = base::Callback<>([&] {
        ++calls;
        event.remove(selfRemoving);
        event.add([&] { calls += 100; });  // Joins for the next raise only.
    });
    event.add(selfRemoving);
    event.raise();
    EXPECT_EQ(calls, 2);
    listener.reset();
    event.raise();
    // The first raise gave 1 + 1. Now the listener is dead and selfRemoving is gone, so only the
    // added handler runs: 2 + 100. The dead entry no longer counts in size().
    EXPECT_EQ(calls, 102);
    EXPECT_EQ(event.size(), 1u);
}

TEST(Event, AnExceptionEndsOnlyItsHandler) {
    base::Event<> event;
    int calls = 0;
    event.add([] { throw std::runtime_error("boom"); });
    event.add([&] { ++calls; });
    testkit::LogCapture log;
    event.raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"boom"});
}

TEST(Query, GivesItsDefaultUntilConnected) {
    base::Query<bool> spinning{false};
    EXPECT_FALSE(spinning());
    spinning.connect([] { return true; });
    EXPECT_TRUE(spinning());
}

}  // namespace
