/*
 * Runs animator components on small objects built mostly from JSON and checks frame by frame what
 * their clips do to a scene. The fixture registers the types, keeps a table of clips as JSON text
 * and instantiates templates whose clip names are resolved through that table. Tracks write to
 * component fields, transforms or sprites, and events arrive as recorded calls, so a test steps
 * the world and compares what was recorded. The frame periods are chosen per world, so expected
 * poses can be worked out by hand; the first frame shows time 0 and adds nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "testkit/LogCapture.h"

namespace {

using engine::Animator;
using engine::Value;

/// Receives clip events and holds a field that clips drive by name.
class Probe : public engine::Component {
public:
    // Clips reach these members by the strings given here, so a renamed string must also be
    // changed in the clip table of the fixture.
    static void describe(engine::Type<Probe>& type) {
        type.field("m_fValue", &Probe::m_fValue).field("m_bLit", &Probe::m_bLit);
        type.method("Hit", &Probe::Hit).method("End", &Probe::End);
    }
    void Hit(int n) { calls.push_back("Hit" + std::to_string(n)); }
    void End() {
        calls.push_back("End");
        // Lets a test act from inside event delivery, for example by switching the animator off
        // between two events of one frame.
        if (onEnd) onEnd();
    }
    // Starts at a value that the low and high clips do not write, so an untouched field differs
    // from an animated 0.
    float m_fValue = -1;
    bool m_bLit = false;
    std::vector<std::string> calls;
    std::function<void()> onEnd;
};

/// Takes the events with a text argument, as a sound player does.
class Listener : public engine::Component, public engine::IClipEventReceiver {
public:
    // Returning true means the event was taken. Events without text are declined, so Hit and End
    // are not recorded here.
    bool onClipEvent(const engine::ClipEvent& event) override {
        if (event.text.empty()) return false;
        heard.push_back(event.method + " " + event.text);
        return true;
    }
    std::vector<std::string> heard;
};

/// Plays a state on its object's animator as soon as it wakes, before the animator (listed after it) has woken.
class EarlyPlayer : public engine::Component {
public:
    static void describe(engine::Type<EarlyPlayer>& type) { type.field("m_sState", &EarlyPlayer::m_sState); }
    // Expects an Animator on the same object, since the result is used without a null check. The
    // arguments ask for layer 0 at half of the clip.
    void Awake() override { object().getComponent<Animator>()->Play(m_sState, 0, 0.5f); }
    std::string m_sState;
};

/// Clips by name from JSON, as bundles give them.
class Clips : public engine::AssetResolver {
public:
    // Answers for the kind "clips" alone and looks at the short name, ignoring the bundle part, so
    // "machine:pop" and "pop" give the same clip. An unknown name yields null.
    std::shared_ptr<void> resolve(const engine::AssetKind& kind, const engine::AssetName& name) override {
        auto it = json.find(name.name);
        if (kind.name != "clips" || it == json.end()) return nullptr;
        // Each clip is built once and then shared. The reference stays valid even if the loader
        // comes back through this resolver and adds other names, because std::map does not move
        // its elements.
        auto& made = built[name.name];
        if (!made) {
            Value entry = Value::parseJson(it->second);
            // The request points at the local entry, which lives only until this block ends.
            engine::AssetRequest request{kind.name, name, &entry, {}, {}, this};
            made = kind.loader(request);
        }
        return made;
    }
    std::map<std::string, std::string> json;
    std::map<std::string, std::shared_ptr<void>> built;
};

class AnimatorTest : public ::testing::Test {
protected:
    // Runs again for each test, so the registrations have to bear being repeated. They come before
    // any template that names these types.
    AnimatorTest() {
        engine::registerSceneTypes();
        engine::registerAnimTypes();
        engine::registerType<Probe>("Test::Probe");
        engine::registerType<Listener>("Test::Listener");
        engine::registerType<EarlyPlayer>("Test::EarlyPlayer");
        // low holds the field at 0 and high at 10, so during a cross-fade the field shows ten
        // times the weight of high. beat loops with events at 0.25 and 1 and switches the lamp off
        // from 0.5; once has events but no tracks. The paths Lamp and Cell name the children that
        // make() creates.
        clips->json = {
            {"low", R"({"length": 1, "loop": true, "tracks": [{"type": "Test::Probe", "property": "m_fValue",
                        "curve": [[0, 0], [1, 0]]}]})"},
            {"high", R"({"length": 1, "loop": true, "tracks": [{"type": "Test::Probe", "property": "m_fValue",
                         "curve": [[0, 10], [1, 10]]}]})"},
            {"beat", R"({"length": 1, "loop": true, "tracks": [{"path": "Lamp", "property": "active",
                         "curve": {"keys": [[0, 1], [0.5, 0]], "mode": "constant"}}],
                         "events": [{"time": 0.25, "method": "Hit", "int": 1}, {"time": 1, "method": "End"}]})"},
            {"once",
             R"({"length": 1, "events": [{"time": 0.5, "method": "Hit", "int": 2}, {"time": 1, "method": "End"}]})"},
            {"pop", R"({"length": 0.5, "tracks": [
                {"property": "scale", "keys": [[0, 0.8], [0.5, 1]], "mode": "linear"},
                {"property": "m_bLit", "keys": [[0, 0], [0.25, 1]], "mode": "constant"},
                {"path": "Cell", "property": "rotation", "keys": [[0, 0], [0.5, 90]], "mode": "linear"}],
                "events": [{"time": 0, "method": "Play", "argument": "kit:pop"}]})"},
            {"slide", R"({"length": 2, "tracks": [{"path": "Cell", "type": "engine::Transform",
                          "property": "localPosition.x", "curve": {"keys": [[0, 0], [2, 100]], "mode": "linear"}}]})"},
        };
    }

    /// An object with a probe and an animator whose inline controller is `controller`.
    engine::Object& make(engine::World& world, const std::string& controller) {
        // The controller text is pasted in unquoted, so it must be a complete JSON object.
        std::string json = R"({"kind": "template", "name": "Machine", "root": {"name": "Machine", "components": [
            {"type": "Test::Probe"}, {"type": "engine::Animator", "fields": {"m_ControllerData": )" +
                           controller + R"(}}], "children": [{"name": "Lamp"}, {"name": "Cell"}]}})";
        return world.instantiate(engine::Template(engine::Document::parse(json, "machine"), clips));
    }
    // In a new world n frames play n - 1 periods, because the first one lasts no time.
    static void run(engine::World& world, int frames) {
        for (int i = 0; i < frames; ++i) world.step();
    }

    // Collects what the engine logs, so tests can ask for an expected warning or for the absence
    // of errors.
    testkit::LogCapture log;
    std::shared_ptr<Clips> clips = std::make_shared<Clips>();
};

// A to B waits for the trigger and fades over 0.5 s. The transition from "*" applies in whatever
// state the layer is, and having no duration it cuts at once; with the default level 1 it does not
// pass "greater than 3".
constexpr const char* kFade = R"({
    "parameters": [{"name": "Go", "type": "trigger"}, {"name": "level", "type": "int", "default": 1}],
    "layers": [{"default": "A",
        "states": [{"name": "A", "clip": "low"}, {"name": "B", "clip": "high"}, {"name": "C", "clip": "low"}],
        "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Go"}], "duration": 0.5},
                        {"from": "*", "to": "C", "conditions": [{"parameter": "level", "mode": "greater", "threshold": 3}]}]}]})";

TEST_F(AnimatorTest, TriggerCrossFadesByWeight) {
    engine::World world(engine::WorldOptions{.framePeriod = 0.125});
    engine::Object& machine = make(world, kFade);
    auto& animator = *machine.getComponent<Animator>();
    auto& probe = *machine.getComponent<Probe>();
    run(world, 2);
    EXPECT_EQ(probe.m_fValue, 0.0f);
    EXPECT_EQ(animator.currentStateName(), "A");
    EXPECT_EQ(animator.currentClipName(), "low");

    animator.SetTrigger("Go");
    std::vector<float> values;
    std::vector<bool> fading;
    // The frame that takes the transition still shows weight 0. After that each 0.125 s adds a
    // quarter of the 0.5 s fade, giving 2.5, 5 and 7.5, and on the fifth frame the fade is
    // complete and no longer reported.
    for (int i = 0; i < 6; ++i) {
        run(world, 1);
        values.push_back(probe.m_fValue);
        fading.push_back(animator.isInTransition());
    }
    EXPECT_EQ(values, (std::vector<float>{0, 2.5f, 5, 7.5f, 10, 10}));
    EXPECT_EQ(fading, (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_EQ(animator.currentStateName(), "B");

    animator.SetTrigger("Go");  // No transition leaves B on it: the trigger stays set, nothing happens.
    // 4 is greater than 3, so the cut to C happens in the very next frame, without intermediate
    // values.
    animator.SetInteger("level", 4);
    run(world, 1);
    EXPECT_EQ(animator.currentStateName(), "C");
    EXPECT_EQ(probe.m_fValue, 0.0f);
    animator.SetFloat("level", 1);  // Wrong type: a warning, no change.
    EXPECT_EQ(animator.GetInteger("level"), 4);
    EXPECT_TRUE(log.contains("another type"));
}

TEST_F(AnimatorTest, EventsFireOnEveryPassOfALongFrame) {
    engine::World world(engine::WorldOptions{.framePeriod = 2.6});
    engine::Object& machine = make(
        world, R"({"layers": [{"states": [{"name": "Beat", "clip": "beat"}, {"name": "Once", "clip": "once"}]}]})");
    auto& probe = *machine.getComponent<Probe>();
    auto& animator = *machine.getComponent<Animator>();
    run(world, 2);  // The first frame shows time 0; the second plays 2.6 s.
    // 2.6 s on a clip of 1 s crosses 0.25, 1, 1.25, 2 and 2.25, in that order; the next End at 3
    // is not reached.
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Hit1", "End", "Hit1", "End", "Hit1"}));
    // The normalised time counts whole passes and is not wrapped into 0 to 1.
    EXPECT_NEAR(animator.normalizedTime(), 2.6f, 1e-5f);
    EXPECT_FALSE(machine.findChild("Lamp")->activeSelf());  // At 0.6 of the pass the lamp is off.

    probe.calls.clear();
    animator.Play("Once", 0, 0);
    run(world, 3);  // A clip that does not loop fires its events once, its end event too.
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Hit2", "End"}));

    // An event that turns the animator off ends the frame's events.
    probe.calls.clear();
    // Without this the long frame would deliver five calls, as above. Here the first End stops the
    // rest, and the following frame adds none because the animator stays off.
    probe.onEnd = [&] { animator.setEnabled(false); };
    animator.Play("Beat", 0, 0);
    run(world, 2);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Hit1", "End"}));
}

TEST_F(AnimatorTest, PlayAtANormalisedTimeScrubs) {
    engine::World world;
    engine::Object& machine = make(world, R"({"layers": [{"states": [{"name": "scroll", "clip": "slide"}]}]})");
    auto& animator = *machine.getComponent<Animator>();
    // At speed 0 the frames do not move the clip, so the pose depends on the time given to Play
    // alone. Going back from 0.5 to 0.1 works too.
    animator.setSpeed(0);
    engine::Transform& cell = machine.findChild("Cell")->transform();
    // slide runs from 0 to 100, so 0.25 puts the cell at 25. The last value matters: this clip
    // does not loop, so 1.0 shows its final pose and not its first.
    for (float p : {0.25f, 0.5f, 0.1f, 1.0f}) {
        animator.Play("scroll", 0, p);
        run(world, 1);
        EXPECT_FLOAT_EQ(cell.localPosition().x, 100 * p);
        EXPECT_FLOAT_EQ(animator.normalizedTime(), p);
    }
    // An unknown state is logged and does not throw.
    animator.Play("missing");
    EXPECT_TRUE(log.contains("no state 'missing'"));
}

TEST_F(AnimatorTest, DefaultStateRestartsOnActivationAndInactiveAnimatorsStand) {
    engine::World world(engine::WorldOptions{.framePeriod = 0.25});
    // Idle is listed second but named as the default, so the tests below also show that the name
    // decides and not the order.
    engine::Object& machine = make(world, R"({"parameters": [{"name": "Win", "type": "trigger"}],
        "layers": [{"default": "Idle", "states": [{"name": "Win", "clip": "beat"}, {"name": "Idle", "clip": "low"}],
                    "transitions": [{"from": "Idle", "to": "Win", "conditions": [{"parameter": "Win"}]}]}]})");
    auto& animator = *machine.getComponent<Animator>();
    auto& probe = *machine.getComponent<Probe>();
    run(world, 1);
    animator.SetTrigger("Win");
    // The first of these frames enters Win at time 0, the next two bring it to 0.5 s of a 1 s
    // clip. On the way it passes the Hit at 0.25 once.
    run(world, 3);
    EXPECT_EQ(animator.currentStateName(), "Win");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);

    machine.setActive(false);
    // While inactive, four frames change neither the time nor the calls.
    run(world, 4);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
    EXPECT_EQ(probe.calls, std::vector<std::string>{"Hit1"});

    machine.setActive(true);
    // Checked without a step in between: activation itself puts the layer back to the start of its
    // default state.
    EXPECT_EQ(animator.currentStateName(), "Idle");
    EXPECT_EQ(animator.normalizedTime(), 0.0f);
    // Played before it is on, a state waits for activation instead of being lost to the restart.
    animator.setEnabled(false);
    animator.Play("Win", 0, 0.75f);
    animator.setEnabled(true);
    EXPECT_EQ(animator.currentStateName(), "Win");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.75f);
}

TEST_F(AnimatorTest, ExitTimeTransitionsAndControllerAssets) {
    engine::World world(engine::WorldOptions{.framePeriod = 0.25});
    auto controller = std::make_shared<engine::AnimatorControllerData>();
    engine::AnimatorLayer layer;
    auto clipOf = [&](const char* name) {
        // The resolver hands out untyped pointers. The cast relies on the loader of the kind
        // "clips" making AnimationClip objects.
        auto clip = std::static_pointer_cast<engine::AnimationClip>(
            clips->resolve(*engine::findAssetKind("clips"), engine::AssetName{"machine", name}));
        return engine::AssetRef<engine::AnimationClip>(engine::AssetName{"machine", name}, clip);
    };
    layer.states = {{"Intro", clipOf("once"), 2.0f, {}}, {"Loop", clipOf("beat"), 1.0f, {}}};
    // With no conditions, the exit time alone lets Intro go: after one full pass it cuts to Loop,
    // which is entered at half its clip.
    layer.transitions = {{"Intro", "Loop", {}, true, 1.0f, 0, 0.5f}};
    controller->layers = {layer};
    engine::Object& machine = make(world, "{}");
    auto& animator = *machine.getComponent<Animator>();
    // Replaces the empty controller from the template before the first frame.
    animator.setController(controller);
    run(world, 3);  // Intro at speed 2 ends after 0.5 s; Loop starts at half its clip.
    EXPECT_EQ(animator.currentStateName(), "Loop");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
    // Intro delivers its End in the frame in which it is left. Loop enters at 0.5, past its Hit at
    // 0.25, so no Hit1 shows up.
    EXPECT_EQ(machine.getComponent<Probe>()->calls, (std::vector<std::string>{"Hit2", "End"}));
}

TEST_F(AnimatorTest, LegacyPlayerPlaysClipsByName) {
    engine::World world(engine::WorldOptions{.framePeriod = 0.5});
    std::string json = R"({"kind": "template", "name": "Reel", "root": {"name": "Reel", "components": [
        {"type": "Test::Probe"}, {"type": "engine::Animation", "fields": {"m_Clips": ["once", "slide"],
         "m_PlayAutomatically": false}}], "children": [{"name": "Cell"}]}})";
    engine::Object& reel = world.instantiate(engine::Template(engine::Document::parse(json, "machine"), clips));
    auto& player = *reel.getComponent<engine::Animation>();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(player.Play("slide"));
    // Three frames of 0.5 s with a first one of no length come to 1 s, half of the 2 s clip, hence
    // 50. Three more would reach 2.5 s, so the pose is held at 100.
    run(world, 3);
    EXPECT_FLOAT_EQ(reel.findChild("Cell")->transform().localPosition().x, 50.0f);
    run(world, 3);
    EXPECT_FALSE(player.isPlaying());  // Ended on its last pose.
    EXPECT_FLOAT_EQ(reel.findChild("Cell")->transform().localPosition().x, 100.0f);
    // An unknown name is reported by the return value.
    EXPECT_FALSE(player.Play("nothing"));
}

TEST_F(AnimatorTest, AStatePlayedBeforeTheAnimatorWakesWaitsForIt) {
    engine::World world(engine::WorldOptions{.framePeriod = 0.25});
    // Tries both ways to give an animator its states: a controller with another default, and a
    // bare list of clips, where a state goes by the clip's name.
    for (const char* fields : {R"({"m_ControllerData": {"layers": [{"default": "A", "states": [
                                   {"name": "A", "clip": "low"}, {"name": "high", "clip": "high"}]}]}})",
                               R"({"m_clips": ["low", "high"]})"}) {
        const std::string json = R"({"kind": "template", "name": "Early", "root": {"name": "Early", "components": [
            {"type": "Test::Probe"}, {"type": "Test::EarlyPlayer", "fields": {"m_sState": "high"}},
            {"type": "engine::Animator", "fields": )" +
                                 std::string(fields) + "}]}}";
        engine::Object& early = world.instantiate(engine::Template(engine::Document::parse(json, "early"), clips));
        auto& animator = *early.getComponent<Animator>();
        // Read before any frame has run: the early request must win over the default "A" and keep
        // its start time.
        EXPECT_EQ(animator.currentStateName(), "high") << fields;
        EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f) << fields;
        run(world, 1);
        EXPECT_FLOAT_EQ(early.getComponent<Probe>()->m_fValue, 10.0f) << fields;
    }
    // Playing too early is a supported order, so it must not leave an error in the log.
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(AnimatorTest, ClipStatesWithoutAControllerAndShortProperties) {
    engine::World world(engine::WorldOptions{.framePeriod = 0.25});
    std::string json = R"({"kind": "template", "name": "Pop", "root": {"name": "Pop", "components": [
        {"type": "Test::Probe"}, {"type": "Test::Listener"}, {"type": "engine::Animator", "fields": {
         "m_clips": ["machine:pop", "slide"], "m_playOnEnable": "pop", "m_delay": 0.25}}],
        "children": [{"name": "Cell"}]}})";
    engine::Object& pop = world.instantiate(engine::Template(engine::Document::parse(json, "machine"), clips));
    auto& animator = *pop.getComponent<Animator>();
    auto& listener = *pop.getComponent<Listener>();
    // One frame's observations. The scale is kept as a rounded percentage, so that 0.8 and 0.9 can
    // be compared exactly.
    struct Seen {
        int scalePercent;
        float rotation;
        bool lit;
        size_t heard;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    for (int i = 0; i < 4; ++i) {
        run(world, 1);
        seen.push_back({int(std::lround(pop.transform().localScale().y * 100)),
                        pop.findChild("Cell")->transform().localEulerAngles().z, pop.getComponent<Probe>()->m_bLit,
                        listener.heard.size()});
    }
    // The first frame shows the start, the second waits out the delay, then the clip plays.
    EXPECT_EQ(seen, (std::vector<Seen>{{80, 0, false, 0}, {80, 0, false, 0}, {90, 45, true, 1}, {100, 90, true, 1}}));
    // The event stands at time 0, yet it is not heard in the two frames before the clip moves, and
    // it comes just once. Probe has no method of this name; the listener takes the event by its
    // text.
    EXPECT_EQ(listener.heard, std::vector<std::string>{"Play kit:pop"});
    EXPECT_EQ(animator.currentStateName(), "pop");
    // Play accepts the name with its bundle, while the state itself goes by the short name.
    animator.Play("machine:slide");
    EXPECT_EQ(animator.currentStateName(), "slide");
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(AnimatorTest, SpriteFramesAndColourOfASpriteRenderer) {
    // The fixture does not register the sprite types, so this test does.
    engine::registerGfxTypes();
    engine::World world(engine::WorldOptions{.framePeriod = 0.25});
    auto frame = [](const char* name) {
        auto sprite = std::make_shared<engine::gfx::Sprite>();
        sprite->name = name;
        return sprite;
    };
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "blink";
    clip->loop = true;
    clip->spriteTracks.push_back({{"", "", "sprite"}, {{0.0f, frame("open")}, {0.5f, frame("shut")}}});
    clip->tracks.push_back({{"", "", "alpha"}, engine::Curve::linear(0, 1, 1, 0)});
    clip->tracks.push_back({{"", "engine::SpriteRenderer", "color.g"}, engine::Curve::constant(0, 1, 0.5f)});
    // Called after the last track is added and before a state uses the clip; keep that order when
    // building clips by hand.
    clip->finish();
    auto controller = std::make_shared<engine::AnimatorControllerData>();
    engine::AnimatorLayer layer;
    layer.states.push_back({"Blink", engine::AssetRef<engine::AnimationClip>({"eye", "blink"}, clip), 1.0f, {}});
    controller->layers.push_back(layer);

    engine::Object& eye = world.createObject("Eye");
    auto& renderer = eye.addComponent<engine::SpriteRenderer>();
    auto& animator = eye.addComponent<Animator>();
    animator.setController(controller);
    std::vector<std::string> frames;
    std::vector<float> alphas;
    for (int i = 0; i < 5; ++i) {
        run(world, 1);
        frames.push_back(renderer.sprite() ? renderer.sprite()->name : "");
        alphas.push_back(renderer.color().a);
    }
    // The samples fall at 0, 0.25, 0.5, 0.75 and 1 s. The sprite holds until its next key, while
    // alpha falls linearly from 1. At exactly 1 s the looping clip shows its start again, so the
    // fifth entry equals the first.
    EXPECT_EQ(frames, (std::vector<std::string>{"open", "open", "shut", "shut", "open"}));
    EXPECT_EQ(alphas, (std::vector<float>{1, 0.75f, 0.5f, 0.25f, 1}));
    // The track drives this single colour channel, while alpha is moved by a track of its own.
    EXPECT_EQ(renderer.color().g, 0.5f);
}

TEST_F(AnimatorTest, BadClipsAreRefusedWithTheReason) {
    // In order: a track without a curve, a curve without a property, an event without a method, a
    // negative length, and a sprite key whose name cannot be resolved, as the call passes no
    // resolver.
    for (const char* bad : {R"({"tracks": [{"property": "active"}]})", R"({"tracks": [{"curve": [[0, 1]]}]})",
                            R"({"events": [{"time": 1}]})", R"({"length": -1})",
                            R"({"tracks": [{"type": "engine::SpriteRenderer", "property": "sprite",
                                "sprites": [[0, "nowhere"]]}]})"}) {
        EXPECT_THROW(engine::AnimationClip::fromValue(Value::parseJson(bad), "bad"), engine::ValueError) << bad;
    }
}

}  // namespace
