/*
 * Drives small worlds by hand and compares the exact order of component callbacks with what the
 * engine promises. Recorder appends each callback but FixedUpdate to the shared g_calls, and a
 * test empties that list with take() before the action it wants to look at, so an expectation
 * covers the calls since the last take(). Most tests set up objects, call world.step() for one
 * frame and compare. A second group builds its own worlds to check the clock's arithmetic and the
 * order of phase hooks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "testkit/LogCapture.h"

namespace {

std::vector<std::string> g_calls;
int g_fixed = 0;  // Fixed steps are counted apart: how many fall in a frame is the clock's business.

/// Records each callback as "object.Callback".
class Recorder : public engine::Component {
public:
    static void describe(engine::Type<Recorder>& type) { type.field("m_sTag", &Recorder::m_sTag); }
    std::string m_sTag;
    std::function<void(Recorder&, const char*)> onCall;  // Lets a test act inside a callback.
    bool m_bThrowInUpdate = false;

protected:
    // Logs before it runs onCall, so when the action destroys something, the entry for the current
    // callback stands ahead of the OnDisable and OnDestroy it causes.
    void note(const char* what) {
        g_calls.push_back(name() + "." + what);
        if (onCall) onCall(*this, what);
    }
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override {
        // Noted before the throw, so a failing Update still shows in the log and its place in the
        // frame can be checked.
        note("Update");
        if (m_bThrowInUpdate) throw std::runtime_error("update failed");
    }
    void LateUpdate() override { note("LateUpdate"); }
    void FixedUpdate() override { ++g_fixed; }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
};

/// Destroys its own object as soon as it wakes.
class Vanisher : public engine::Component {
public:
    static void describe(engine::Type<Vanisher>&) {}

protected:
    // Runs while instantiate() is still waking the tree, so components and children further on are
    // caught before their own Awake.
    void Awake() override { world().destroyImmediate(object()); }
};

/// Overrides nothing per frame: the frame loop must not visit it.
class Quiet : public engine::Component {};

class LifecycleTest : public ::testing::Test {
protected:
    // The log and the counter are globals that outlive a test, so they are reset here.
    // Registration is repeated for each test under the same names.
    void SetUp() override {
        engine::registerSceneTypes();
        engine::registerType<Recorder>("Test::Recorder");
        engine::registerType<Vanisher>("Test::Vanisher");
        g_calls.clear();
        g_fixed = 0;
    }
    // The exchange leaves an empty list behind, so two takes in a row do not report the same call
    // twice.
    std::vector<std::string> take() { return std::exchange(g_calls, {}); }
    engine::Template templateOf(const std::string& json) {
        return engine::Template(engine::Document::parse(json, "test"), nullptr);
    }
    engine::World world;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, InstantiationWakesParentsBeforeChildrenAndStartWaitsForTheFrame) {
    const char* json = R"({"kind": "template", "name": "P", "root": {"name": "P",
        "components": [{"type": "Test::Recorder"}],
        "children": [{"name": "A", "components": [{"type": "Test::Recorder"}, {"type": "Test::Recorder", "enabled": false}]},
                     {"name": "B", "active": false, "components": [{"type": "Test::Recorder"}]}]}})";
    engine::Object& root = world.instantiate(templateOf(json));
    // A's second Recorder is disabled: it wakes but gets no OnEnable, which is why A.Awake appears
    // twice and A.OnEnable once. B is inactive and adds nothing yet.
    EXPECT_EQ(take(), (Calls{"P(Clone).Awake", "P(Clone).OnEnable", "A.Awake", "A.OnEnable", "A.Awake"}));
    // The caller acts between Awake and Start.
    root.findChild("A")->getComponents<Recorder>()[0]->m_sTag = "set";
    world.step();
    // The frame goes callback by callback, not object by object: both Starts come before the first
    // Update, and both Updates before the first LateUpdate.
    EXPECT_EQ(take(), (Calls{"P(Clone).Start", "A.Start", "P(Clone).Update", "A.Update", "P(Clone).LateUpdate",
                             "A.LateUpdate"}));
    engine::Object& b = *root.findChild("B");
    b.setActive(true);  // An inactive object wakes at its first activation.
    EXPECT_EQ(take(), (Calls{"B.Awake", "B.OnEnable"}));
    b.setActive(false);
    b.setActive(true);
    EXPECT_EQ(take(), (Calls{"B.OnDisable", "B.OnEnable"}));
    root.findChild("A")->getComponents<Recorder>()[1]->setEnabled(true);  // Woke disabled; starts when enabled.
    EXPECT_EQ(take(), (Calls{"A.OnEnable"}));
    world.step();
    // B was activated before A's second Recorder was enabled, so B comes first in Start and sits
    // between the two A entries in Update and LateUpdate. The order follows enabling, not the
    // hierarchy, which would put both A entries together.
    EXPECT_EQ(take(), (Calls{"B.Start", "A.Start", "P(Clone).Update", "A.Update", "B.Update", "A.Update",
                             "P(Clone).LateUpdate", "A.LateUpdate", "B.LateUpdate", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, EnableToggledOffAndOnCallsBothAndDisabledComponentsSkipUpdates) {
    auto& r = world.createObject("R").addComponent<Recorder>();
    world.step();
    // Drops the entries from creation and the first frame, so the lists below start from a running
    // component.
    take();
    r.setEnabled(false);
    r.setEnabled(true);
    r.setEnabled(true);  // No change, no call.
    EXPECT_EQ(take(), (Calls{"R.OnDisable", "R.OnEnable"}));
    r.setEnabled(false);
    world.step();
    EXPECT_EQ(take(), (Calls{"R.OnDisable"}));
    r.setEnabled(true);
    // Deactivating the object brings OnDisable even though the component's own enabled flag stays
    // true. The step after it adds no Update.
    r.object().setActive(false);
    world.step();
    EXPECT_EQ(take(), (Calls{"R.OnEnable", "R.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheFrameEndAndHandlesThenReadAsNone) {
    engine::Object& parent = world.createObject("Parent");
    parent.addComponent<Recorder>();
    engine::Object& child = world.createObject("Child", &parent);
    auto& childRecorder = child.addComponent<Recorder>();
    engine::Ref<Recorder> ref = &childRecorder;
    engine::Ref<engine::Object> parentRef = &parent;
    world.step();
    take();
    // onCall is run for the later callbacks too, so the action has to pick out Update. The
    // comparison goes through std::string because == on two const char* would compare addresses.
    childRecorder.onCall = [&](Recorder&, const char* what) {
        if (std::string(what) == "Update") world.destroy(parent);
    };
    world.step();
    // Parent is marked in its own Update, yet it and its child still finish the frame. In the
    // teardown OnDisable goes from parent to child and OnDestroy from child to parent.
    EXPECT_EQ(take(), (Calls{"Parent.Update", "Child.Update", "Parent.LateUpdate", "Child.LateUpdate",
                             "Parent.OnDisable", "Child.OnDisable", "Child.OnDestroy", "Parent.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(ref, nullptr);
    EXPECT_THROW((void)ref->m_sTag, engine::NullRefError);
    EXPECT_EQ(world.find("Child"), nullptr);
    EXPECT_EQ(world.objectCount(), 0u);

    engine::Object& now = world.createObject("Now");
    auto& quiet = now.addComponent<Recorder>();
    engine::Ref<Recorder> quietRef = &quiet;
    take();
    world.destroyImmediate(quiet);
    // This object has not been through a frame, so there is no Start, but a component that was
    // enabled still gets both closing calls.
    EXPECT_EQ(take(), (Calls{"Now.OnDisable", "Now.OnDestroy"}));
    EXPECT_FALSE(quietRef);
    EXPECT_EQ(now.getComponent<Recorder>(), nullptr);
    EXPECT_EQ(now.components().size(), 1u);  // The transform stays.
}

TEST_F(LifecycleTest, DestroyingItselfInsideACallbackIsSafe) {
    // R is created before S so that it updates first: its removal then happens while the loop
    // still has S to visit.
    auto& r = world.createObject("R").addComponent<Recorder>();
    r.onCall = [&](Recorder& self, const char* what) {
        if (std::string(what) == "Update") world.destroyImmediate(self.object());
    };
    world.createObject("S").addComponent<Recorder>();
    take();
    world.step();
    // R's closing calls fall inside its own Update, before S.Update. S is not skipped, and R gets
    // no LateUpdate.
    EXPECT_EQ(take(),
              (Calls{"R.Start", "S.Start", "R.Update", "R.OnDisable", "R.OnDestroy", "S.Update", "S.LateUpdate"}));
}

TEST_F(LifecycleTest, AnObjectThatDestroysItselfWhileWakingIsStillSafeToAskAbout) {
    const char* json = R"({"kind": "template", "name": "V", "root": {"name": "V",
        "components": [{"type": "Test::Vanisher"}, {"type": "Test::Recorder"}],
        "children": [{"name": "C", "components": [{"type": "Test::Recorder"}]}]}})";
    // The reference that comes back is to an object already destroyed by its first component, so
    // it may be asked alive() here but not kept past the next step.
    engine::Object& made = world.instantiate(templateOf(json));
    EXPECT_FALSE(made.alive());  // Its memory lasts until the frame's end.
    // An empty list also means no OnDestroy: a component that did not wake is not told of its end.
    EXPECT_TRUE(take().empty()) << "nothing below woke";
    world.step();
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(LifecycleTest, AnExceptionEndsOnlyThatCallback) {
    testkit::LogCapture log;
    auto& bad = world.createObject("Bad").addComponent<Recorder>();
    bad.m_bThrowInUpdate = true;
    world.createObject("Good").addComponent<Recorder>();
    world.step();
    world.step();
    // Two frames in one list. Bad throws in both, which shows that the exception costs it neither
    // its LateUpdate in the same frame nor its Update in the next.
    EXPECT_EQ(take(), (Calls{"Bad.Awake", "Bad.OnEnable", "Good.Awake", "Good.OnEnable", "Bad.Start", "Good.Start",
                             "Bad.Update", "Good.Update", "Bad.LateUpdate", "Good.LateUpdate", "Bad.Update",
                             "Good.Update", "Bad.LateUpdate", "Good.LateUpdate"}));
    // An assertion, since the next line indexes the list and must not run if it is empty.
    ASSERT_EQ(log.errors().size(), 2u);
    EXPECT_EQ(log.errors()[0], "Test::Recorder.Update on Bad: update failed");
}

TEST_F(LifecycleTest, FixedUpdatesFollowGameTimeAtTheFixedPeriod) {
    auto& r = world.createObject("R").addComponent<Recorder>();
    world.step();
    EXPECT_EQ(g_fixed, 0);                      // The first frame is at time 0.
    for (int i = 0; i < 30; ++i) world.step();  // One second of stepped frames.
    // Thirty frames of 1/30 s make 1.0 s of game time, and a fixed period of 0.02 s fits into that
    // 50 times.
    EXPECT_EQ(g_fixed, 50);
    EXPECT_FLOAT_EQ(world.clock().time(), 1.0f);
    // With a scale of 0 game time stands still, so no fixed step falls due. Unscaled time still
    // gains a frame: 30/30 + 1/30 = 31/30.
    world.clock().setTimeScale(0);
    world.step();
    EXPECT_EQ(g_fixed, 50);
    EXPECT_FLOAT_EQ(world.clock().unscaledTime(), 31.0f / 30.0f);
    (void)r;
}

TEST_F(LifecycleTest, CallbacksOwnedByAComponentDieWithIt) {
    struct Listener : engine::Component {
        int heard = 0;
        void hear() { ++heard; }
    };
    base::Event<> event;
    auto& listener = world.createObject("L").addComponent<Listener>();
    event.add(base::Callback<>::member(&listener, &Listener::hear));
    event.raise();
    EXPECT_EQ(listener.heard, 1);
    // Destroyed in one callback, the event raised in a later one of the same frame must not reach it.
    auto& driver = world.createObject("D").addComponent<Recorder>();
    // Update comes before LateUpdate within a step, so the listener is already gone when the event
    // is raised.
    driver.onCall = [&](Recorder&, const char* what) {
        if (std::string(what) == "Update") world.destroyImmediate(listener);
        if (std::string(what) == "LateUpdate") event.raise();
    };
    world.step();
    EXPECT_TRUE(event.empty());
}

TEST_F(LifecycleTest, OnlyComponentsThatOverrideAFrameCallbackAreVisited) {
    // Asks the compile-time trait directly, so no world or frame is needed.
    EXPECT_TRUE(engine::detail::Overrides<Recorder>::update);
    EXPECT_FALSE(engine::detail::Overrides<Quiet>::update);
    EXPECT_FALSE(engine::detail::Overrides<Quiet>::fixedUpdate);
}

}  // namespace

namespace {

TEST(Clock, RealTimeFollowsTheSourceAndAStallDoesNotJumpTheGame) {
    auto source = std::make_shared<engine::ManualClock>(1'700'000'000'000);
    // The manual source stands in for real time, so the test decides how long a frame takes.
    engine::World world({engine::ClockMode::RealTime, engine::FrameClock::kFramePeriod, source});
    world.step();
    source->advance(0.05);
    world.step();
    EXPECT_FLOAT_EQ(world.clock().deltaTime(), 0.05f);
    source->advance(5.0);  // A stall.
    world.step();
    // The frame's delta is cut to the maximum, while real time below keeps the full amount: 0.05 +
    // 5.0 = 5.05 s, or 5050 ms on top of the starting wall time.
    EXPECT_FLOAT_EQ(world.clock().deltaTime(), float(engine::FrameClock::kMaxDeltaSeconds));
    EXPECT_FLOAT_EQ(world.clock().realtimeSinceStartup(), 5.05f);
    EXPECT_EQ(world.clock().wallMilliseconds(), 1'700'000'005'050);
    EXPECT_EQ(world.clock().frameCount(), 3);
}

TEST(Clock, HooksRunInTheirPhaseInOrderAndDieWithTheirOwner) {
    engine::World world;
    std::vector<std::string> calls;
    // Added out of order on purpose: Animators before Tweens, and the Tweens hook with order 10
    // before the one with the default. The expected list therefore proves sorting by phase, then
    // by order.
    world.addPhaseHook(engine::Phase::Animators, [&] { calls.push_back("animators"); });
    world.addPhaseHook(engine::Phase::Tweens, [&] { calls.push_back("tweens late"); }, 10);
    world.addPhaseHook(engine::Phase::Tweens, [&] { calls.push_back("tweens"); });
    world.addPhaseHook(engine::Phase::Render, [&] { calls.push_back("render"); });
    struct Owner : engine::Component {};
    auto& owner = world.createObject("Owner").addComponent<Owner>();
    // Tied to the owner's lifetime, so destroying the component below silences the hook without a
    // call to remove it.
    world.addPhaseHook(engine::Phase::Input, base::Callback<>(owner.lifetime(), [&] { calls.push_back("input"); }));
    world.step();
    EXPECT_EQ(calls, (std::vector<std::string>{"input", "tweens", "tweens late", "animators", "render"}));
    calls.clear();
    world.destroyImmediate(owner);
    world.step(false);  // Not shown: no drawing.
    EXPECT_EQ(calls, (std::vector<std::string>{"tweens", "tweens late", "animators"}));
}

}  // namespace
