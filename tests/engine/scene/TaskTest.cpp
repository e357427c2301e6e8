/*
 * Runs coroutine tasks on a Worker and checks in which frame, and at which point of it, each one
 * goes on. Tasks, Update and LateUpdate write to the same log through mark(), so one list shows
 * how they interleave. Many tests step once and clear the log first, which makes the frame number
 * 1 and drops that frame's own entries. Later tests cover delayed calls, which follow other rules
 * than tasks: deactivating the owner ends its tasks but not its delayed calls.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "testkit/LogCapture.h"

namespace {

using Log = std::vector<std::string>;

/// A component whose tasks write what they do, with the frame number.
class Worker : public engine::Component {
public:
    // Only methods named here can be reached by string, as in invokeRepeating("Tick", ...) and
    // call("Run"). An unknown name makes invoke throw.
    static void describe(engine::Type<Worker>& type) { type.method("Tick", &Worker::Tick).method("Run", &Worker::Run); }
    Log log;
    int ticks = 0;

    void mark(const std::string& what) { log.push_back(what + "@" + std::to_string(world().clock().frameCount())); }
    void Tick() { ++ticks; }
    engine::Task Run() {
        mark("run");
        co_await engine::nextFrame();
        mark("ran");
    }

    // Runs up to its first wait inside startTask, so "begin" carries the frame of the caller.
    // Started in frame 1 with a count of 2, it writes "end" in frame 3.
    engine::Task Frames(int count) {
        mark("begin");
        for (int i = 0; i < count; ++i) co_await engine::nextFrame();
        mark("end");
    }
    engine::Task Nested() {
        mark("outer");
        co_await Frames(2);
        mark("outer done");
    }
    engine::Task Seconds(float s, bool real) {
        if (real) {
            co_await engine::realSeconds(s);
        } else {
            co_await engine::seconds(s);
        }
        mark(real ? "real" : "game");
    }
    engine::Task EndOfFrame() {
        co_await engine::endOfFrame();
        mark("end of frame");
    }
    // The handle is taken by value, so the coroutine keeps its own copy across the wait.
    engine::Task WaitFor(engine::TaskHandle other) {
        co_await other;
        mark("other ended");
    }
    engine::Task Throws() {
        // Waits first so that the exception comes out of a resumed step and not out of startTask.
        co_await engine::nextFrame();
        throw std::runtime_error("task failed");
    }
    engine::Task ThrowsNested() {
        co_await Throws();
        mark("unreachable");
    }
    // Counts through a pointer to the test's variable, because the component's own fields must not
    // be touched once it is destroyed.
    engine::Task DestroysItsObject(int* after) {
        co_await engine::nextFrame();
        world().destroyImmediate(object());
        ++*after;  // The step goes on to its next wait, where it ends.
        co_await engine::nextFrame();
        ++*after;
    }
    // Takes the address of a handle that startTask has yet to return. The first wait gives the
    // caller time to assign it before stop() is called through it.
    engine::Task StopsItself(engine::TaskHandle* self) {
        co_await engine::nextFrame();
        self->stop();
        mark("goes on to the next wait");
        co_await engine::nextFrame();
        mark("unreachable");
    }

protected:
    void Update() override { mark("update"); }
    void LateUpdate() override { mark("late"); }
};

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override { engine::registerType<Worker>("Test::Worker"); }
    Worker& make(const char* name = "W") { return world.createObject(name).addComponent<Worker>(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }
    engine::World world;
};

TEST_F(TaskTest, FirstStepRunsInsideStartThenEachWaitResumesAfterUpdate) {
    Worker& w = make();
    world.step();
    w.log.clear();
    auto handle = w.startTask(w.Frames(1));
    EXPECT_EQ(w.log, (Log{"begin@1"}));
    EXPECT_TRUE(handle.running());
    world.step();
    // The wait ends between Update and LateUpdate of the next frame.
    EXPECT_EQ(w.log, (Log{"begin@1", "update@2", "end@2", "late@2"}));
    EXPECT_FALSE(handle.running());
}

TEST_F(TaskTest, NestedTasksAndWaitsForOthersResumeInOrder) {
    Worker& a = make("A");
    Worker& b = make("B");
    world.step();
    a.log.clear();
    b.log.clear();
    auto outer = a.startTask(a.Nested());
    b.startTask(b.WaitFor(outer));
    EXPECT_EQ(a.log, (Log{"outer@1", "begin@1"}));
    steps(2);
    // When Frames(2) ends in frame 3, the outer task goes on in that same frame, and so does the
    // task on B that waits for the outer one. No frame is lost per level.
    EXPECT_EQ(a.log, (Log{"outer@1", "begin@1", "update@2", "late@2", "update@3", "end@3", "outer done@3", "late@3"}));
    EXPECT_EQ(b.log, (Log{"update@2", "late@2", "update@3", "other ended@3", "late@3"}));
    EXPECT_FALSE(outer.running());

    b.log.clear();
    b.startTask(b.WaitFor(outer));  // Already ended: goes straight on.
    EXPECT_EQ(b.log, (Log{"other ended@3"}));
}

TEST_F(TaskTest, SecondsFollowGameOrRealTimeAndEndOfFrameComesAfterLateUpdate) {
    Worker& w = make();
    world.step();
    w.log.clear();
    // At half speed one game second takes 60 frames of 1/30 s and one real second takes 30. Both
    // waits begin in frame 1, so they end in frames 61 and 31.
    world.clock().setTimeScale(0.5f);
    w.startTask(w.Seconds(1.0f, false));
    w.startTask(w.Seconds(1.0f, true));
    steps(30);
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "real@31"), 1);
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "game@61"), 0);
    steps(30);
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "game@61"), 1);

    w.log.clear();
    w.startTask(w.EndOfFrame());
    world.step();
    EXPECT_EQ(w.log, (Log{"update@62", "late@62", "end of frame@62"}));
}

TEST_F(TaskTest, WaitThenCallsAfterItsWaitAndNotOnceItsOwnerIsDeactivated) {
    Worker& w = make();
    Worker& hidden = make("Hidden");
    world.step();
    const auto calls = [](const Worker& worker) {
        return std::count_if(worker.log.begin(), worker.log.end(),
                             [](const std::string& e) { return e.starts_with("called"); });
    };
    w.startTask(engine::waitThen(engine::seconds(0.5f), [&w] { w.mark("called"); }));
    hidden.startTask(engine::waitThen(engine::seconds(0.5f), [&hidden] { hidden.mark("called"); }));
    hidden.object().setActive(false);
    // Five frames are about 0.17 s, short of the 0.5 s wait. The sixty that follow take it well
    // past.
    steps(5);
    EXPECT_EQ(calls(w), 0) << "not before its time";
    steps(60);
    EXPECT_EQ(calls(w), 1);
    EXPECT_EQ(calls(hidden), 0);
}

TEST_F(TaskTest, StoppingByHandleDeactivatingOrDestroyingEndsTasks) {
    Worker& w = make();
    world.step();
    w.log.clear();
    auto a = w.startTask(w.Frames(5));
    auto b = w.startTask(w.Frames(5));
    a.stop();
    EXPECT_FALSE(a.running());
    EXPECT_TRUE(b.running());
    w.object().setActive(false);
    EXPECT_FALSE(b.running());
    // Reactivating does not bring the ended tasks back, as the six steps below confirm.
    w.object().setActive(true);
    steps(6);
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "end@7"), 0);
    for (auto& line : w.log) EXPECT_EQ(line.rfind("end", 0), std::string::npos) << line;

    // Begins capturing here so that the single error counted below is the refused start.
    testkit::LogCapture log;
    w.object().setActive(false);
    EXPECT_FALSE(w.startTask(w.Frames(1)).running());  // Refused on an inactive object, loudly.
    EXPECT_EQ(log.errors().size(), 1u);
    w.object().setActive(true);

    auto c = w.startTask(w.Frames(5));
    world.destroy(w.object());
    world.step();
    EXPECT_FALSE(c.running());

    Worker& v = make("V");
    engine::TaskHandle self;
    self = v.startTask(v.StopsItself(&self));
    steps(3);
    EXPECT_EQ(std::count(v.log.begin(), v.log.end(), "unreachable@4"), 0);
    EXPECT_FALSE(self.running());
}

TEST_F(TaskTest, ATaskThatDestroysItsOwnerEndsAtItsNextWait) {
    Worker& w = make();
    int after = 0;
    auto t = w.startTask(w.DestroysItsObject(&after));
    // The first step destroys the owner and raises the count to 1. The other two would raise it to
    // 2 if the task were resumed after its second wait.
    steps(3);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(t.running());
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(TaskTest, StoppingAWaitedTaskLetsTheWaiterGoOn) {
    Worker& w = make();
    world.step();
    auto long_ = w.startTask(w.Frames(100));
    w.startTask(w.WaitFor(long_));
    w.log.clear();
    long_.stop();
    world.step();
    // The waiter is not resumed inside stop() but at the usual point of the next frame, after
    // Update.
    EXPECT_EQ(w.log, (Log{"update@2", "other ended@2", "late@2"}));
}

TEST_F(TaskTest, AnExceptionEndsTheWholeTaskAndIsLogged) {
    testkit::LogCapture log;
    Worker& w = make();
    auto t = w.startTask(w.ThrowsNested());
    steps(2);
    EXPECT_FALSE(t.running());
    // One entry for the whole chain, although the exception passed through two nested tasks.
    EXPECT_EQ(log.errors(), Log{"task of Test::Worker on W: task failed"});
    for (auto& line : w.log) EXPECT_EQ(line.find("unreachable"), std::string::npos);
}

TEST_F(TaskTest, DelayedAndRepeatingCallsCanBeCancelledAndRunWhileInactive) {
    Worker& w = make();
    world.step();  // t = 0
    int once = 0, repeats = 0;
    auto single = w.invoke([&] { ++once; }, 0.1f);
    auto repeating = w.invokeRepeating([&] { ++repeats; }, 0.0f, 0.2f);
    // Each call adds a different amount to the counter, so if this one ran in spite of the cancel
    // the total would read 101 instead of 1.
    auto cancelled = w.invoke([&] { once += 100; }, 0.05f);
    cancelled.cancel();
    w.object().setActive(false);  // Delayed calls keep running on an inactive object.
    steps(3);                     // t = 0.1
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(single.pending());
    steps(27);  // t = 1.0: calls at 0, 0.2, ..., 1.0
    EXPECT_EQ(repeats, 6);
    EXPECT_TRUE(repeating.pending());
    repeating.cancel();
    steps(10);
    EXPECT_EQ(repeats, 6);

    w.invokeRepeating("Tick", 0, 0.1f);
    EXPECT_TRUE(w.isInvoking());
    steps(4);
    EXPECT_GE(w.ticks, 1);
    w.cancelInvoke("Tick");
    // Taken after the cancel, so the four steps below must leave the number unchanged.
    int ticks = w.ticks;
    steps(4);
    EXPECT_EQ(w.ticks, ticks);
    EXPECT_THROW(w.invoke("NoSuchMethod", 1), std::invalid_argument);

    auto orphan = w.invoke([&] { once += 1000; }, 0.1f);
    // The object goes at the end of the first of the five steps, before the 0.1 s delay is up at
    // the third.
    world.destroy(w.object());
    steps(5);
    EXPECT_EQ(once, 1);  // The owner's destruction cancels its calls.
    EXPECT_FALSE(orphan.pending());
}

TEST(Timers, AHandleMayOutliveItsWorld) {
    engine::registerType<Worker>("Test::Worker");
    engine::TimerHandle handle;
    {
        engine::World world;
        auto& w = world.createObject("W").addComponent<Worker>();
        // The world is not stepped, so the call is still waiting when its world ends.
        handle = w.invoke([] {}, 5);
        EXPECT_TRUE(handle.pending());
    }
    EXPECT_FALSE(handle.pending());
    // Cancelling after the world has gone must do nothing.
    handle.cancel();
}

TEST_F(TaskTest, MethodsByNameStartTheTasksTheyReturn) {
    Worker& w = make();
    world.step();
    w.log.clear();
    EXPECT_TRUE(w.call("Run"));
    world.step();
    // "run" carries frame 1 because call() starts the returned task at once; the rest resumes in
    // frame 2 like a task given to startTask.
    EXPECT_EQ(w.log, (Log{"run@1", "update@2", "ran@2", "late@2"}));
}

}  // namespace
