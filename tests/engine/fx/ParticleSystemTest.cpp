/*
 * Runs particle systems without drawing and checks their counts, times, states and particle data.
 * Systems come from the fixture's system(), stopped and emitting nothing until a test sets a rate
 * or bursts and calls play(). frames() then advances the world by 1/30 s a frame, which is what
 * the expected numbers are worked out from. The fixture's lifetime of 10 s outlasts these runs, so
 * unless a test shortens it, the live count equals the number emitted. The fixed seeds make runs
 * repeatable, which the comparisons between systems depend on.
 */
#include "FxFixture.h"
#include "engine/gfx/DrawList.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "testkit/LogCapture.h"

using namespace fxtest;

namespace {

// The count is emitted once per cycle, with the interval between cycles: burst(0.75f, 3, 3, 0.1f)
// gives 3 particles at 0.75, 0.85 and 0.95 s, 9 in all.
ParticleBurst burst(float time, float count, int cycles = 1, float interval = 0.01f) {
    ParticleBurst b;
    b.m_time = time;
    b.m_count = count;
    b.m_cycles = cycles;
    b.m_interval = interval;
    return b;
}

// Listens for the stop message that the callback stop action sends.
class StopListener : public Component {
public:
    static void describe(Type<StopListener>& type) {
        // The message finds its receiver by this string, so it has to match the name the system
        // sends.
        type.method("OnParticleSystemStopped", &StopListener::OnParticleSystemStopped);
    }
    void OnParticleSystemStopped() { ++messages; }
    int messages = 0;
};

// Compares floats exactly on purpose: a repeated run must do the same arithmetic in the same
// order, not merely come close. The ASSERT on the counts leaves the function before the loop could
// index past the shorter list.
void expectSameParticles(const ParticleSystem& a, const ParticleSystem& b) {
    ASSERT_EQ(a.particleCount(), b.particleCount());
    for (size_t i = 0; i < a.particleCount(); ++i) {
        const Particle &p = a.particles()[i], &q = b.particles()[i];
        EXPECT_EQ(p.position, q.position) << i;
        EXPECT_EQ(p.velocity, q.velocity) << i;
        EXPECT_EQ(p.age, q.age) << i;
        EXPECT_EQ(p.size, q.size) << i;
        EXPECT_EQ(p.color, q.color) << i;
    }
}

// Random settings in every module, so that sameness proves the whole run repeats.
void randomise(ParticleSystem& ps) {
    ps.m_emission.m_rateOverTime = 40;
    ps.m_emission.m_bursts = {burst(0.1f, 12)};
    ps.m_startLifetime = MinMaxCurve::between(0.3f, 1.2f);
    ps.m_startSpeed = MinMaxCurve::between(1, 4);
    ps.m_startSize = MinMaxCurve::between(0.2f, 0.6f);
    ps.m_startColor = MinMaxGradient::between({1, 0.8f, 0, 1}, {1, 1, 1, 1});
    ps.m_gravityModifier = 0.3f;
    ps.m_shape.m_shapeType = ShapeType::Circle;
    ps.m_velocityOverLifetime.m_enabled = true;
    ps.m_velocityOverLifetime.m_x =
        MinMaxCurve::betweenCurves(ParticleCurve::linear(0, 1), ParticleCurve::linear(1, 0));
    ps.m_limitVelocityOverLifetime.m_enabled = true;
    ps.m_limitVelocityOverLifetime.m_limit = 2;
}

}  // namespace

using Particles = Fx;

TEST_F(Particles, RateAndBurstsEmitTheirCountsFrameByFrame) {
    ParticleSystem& ps = system();
    ps.m_duration = 2;
    ps.m_looping = false;
    ps.m_emission.m_rateOverTime = 10;
    // 0.51 lies between frame 15 (0.5 s) and frame 16 (0.533 s), so rounding of the frame time
    // cannot move the burst to another frame.
    ps.m_emission.m_bursts = {burst(0.51f, 5), burst(0.75f, 3, 3, 0.1f)};
    ps.play();
    struct Step {
        int frames;  // Frames so far.
        size_t expected;
    } table[] = {
        {1, 0},    // 0.033 s
        {3, 1},    // 0.1 s: one a tenth of a second
        {15, 5},   // 0.5 s, the burst at 0.51 not yet
        {16, 10},  // its frame
        {30, 24},  // 1 s: 10 by rate, 5, and 3 × 3
        {60, 34},  // the end of the duration
        {90, 34},  // nothing more: it does not loop
    };
    // The table holds running totals, so each row steps only the difference to the row before.
    int done = 0;
    for (const Step& s : table) {
        frames(s.frames - done);
        done = s.frames;
        EXPECT_EQ(ps.particleCount(), s.expected) << "after " << s.frames << " frames";
    }
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying()) << "playing until the last particle dies";
}

TEST_F(Particles, LoopsRepeatBurstsAndMaxParticlesCaps) {
    ParticleSystem& looping = system("Looping");
    looping.m_duration = 0.5f;
    looping.m_emission.m_bursts = {burst(0.2f, 4)};
    looping.play();
    ParticleSystem& capped = system("Capped");
    capped.m_emission.m_rateOverTime = 100;
    // At 100 a second, 1.5 s would give 150 particles. None dies in that time, so the count fills
    // up to the cap and stays there.
    capped.m_maxParticles = 12;
    capped.play();
    ParticleSystem& never = system("Never");
    never.m_emission.m_bursts = {burst(0.0f, 9)};
    never.m_emission.m_bursts[0].m_probability = 0;
    never.play();
    frames(45);  // 1.5 s: three loops.
    // Four particles in each of three loops, all still alive. Frame 45 falls on the end of the
    // third loop, so the playback time is back at 0.
    EXPECT_EQ(looping.particleCount(), 12u);
    EXPECT_FLOAT_EQ(looping.time(), 0.0f) << "each loop starts the playback time again";
    EXPECT_EQ(capped.particleCount(), 12u);
    EXPECT_EQ(never.particleCount(), 0u);
}

TEST_F(Particles, StartDelayAndBurstAtTimeZero) {
    ParticleSystem& ps = system();
    ps.m_startDelay = 0.25f;
    ps.m_emission.m_bursts = {burst(0.0f, 6)};
    ps.play();
    // Seven frames are 0.233 s, still inside the delay, and the playback time does not run yet.
    // The eighth reaches 0.267 s, so the burst at the delay's end is about 0.017 s old, half a
    // frame.
    frames(7);
    EXPECT_EQ(ps.particleCount(), 0u);
    EXPECT_FLOAT_EQ(ps.time(), 0.0f);
    frames(1);
    EXPECT_EQ(ps.particleCount(), 6u);
    EXPECT_GT(ps.particles()[0].age, 0.0f) << "born at its moment inside the frame";
    EXPECT_LT(ps.particles()[0].age, 1.0f / 30);
}

TEST_F(Particles, ASeedRepeatsTheRunAndAnotherChangesIt) {
    ParticleSystem& a = system("A");
    ParticleSystem& b = system("B");
    ParticleSystem& c = system("C");
    for (ParticleSystem* ps : {&a, &b, &c}) randomise(*ps);
    // a and b keep the seed 1 that system() gave them; this one differs in nothing else. The seed
    // has to be set before play().
    c.setRandomSeed(2);
    for (ParticleSystem* ps : {&a, &b, &c}) ps->play();
    frames(20);
    expectSameParticles(a, b);
    ASSERT_GT(a.particleCount(), 10u);
    EXPECT_NE(a.particles()[0].position, c.particles()[0].position);

    // Automatic seeds come from the seed source: fixing it repeats them.
    ParticleRandom::setSeedSource(99);
    a.m_autoRandomSeed = true;
    // Stopping and clearing first makes the next play() a new run that takes a new seed, where a
    // paused system would merely resume.
    a.stop(false, ParticleStopBehavior::StopEmittingAndClear);
    a.play();
    const uint32_t first = a.randomSeed();
    ParticleRandom::setSeedSource(99);
    a.stop(false, ParticleStopBehavior::StopEmittingAndClear);
    a.play();
    EXPECT_EQ(a.randomSeed(), first);
}

TEST_F(Particles, SimulateFromATimeEqualsSteppingThere) {
    ParticleSystem& stepped = system("Stepped");
    ParticleSystem& jumped = system("Jumped");
    for (ParticleSystem* ps : {&stepped, &jumped}) {
        randomise(*ps);
        // In world space the emitter's position goes into each particle, so it is set before
        // either system runs and must be the same for both.
        ps->m_simulationSpace = SimulationSpace::World;
        ps->transform().setPosition({2, 1, 0});
    }
    stepped.play();
    frames(40);
    // The jumped system has not been played so far, so the frames above left it empty. The
    // comparison below is exact: simulate() has to give the very values that 40 world frames give.
    jumped.simulate(40.0f / 30.0f);
    EXPECT_TRUE(jumped.isPaused()) << "simulating leaves the system paused";
    expectSameParticles(stepped, jumped);
    EXPECT_FLOAT_EQ(jumped.time(), stepped.time());

    // Playing on from the simulated time keeps step with the stepped system.
    jumped.play();
    frames(10);
    expectSameParticles(stepped, jumped);

    jumped.playFrom(0.5f);
    EXPECT_TRUE(jumped.isPlaying());
    EXPECT_NEAR(jumped.time(), 0.5f, 1e-5f);
}

TEST_F(Particles, StopNoticeComesOnceWhenTheLastParticleDies) {
    ParticleSystem& ps = system();
    ps.m_duration = 0.5f;
    ps.m_looping = false;
    ps.m_startLifetime = 0.4f;
    ps.m_emission.m_rateOverTime = 20;
    ps.m_stopAction = StopAction::Callback;
    // The type has to be registered before the component is added, so that the message can find
    // its method by name.
    registerType<StopListener>("Test::StopListener");
    StopListener& listener = ps.object().addComponent<StopListener>();
    int notices = 0;
    ps.stopped() += [&] { ++notices; };
    ps.play();
    int framesUntilStopped = 0;
    // The limit of 100 ends the loop should the system never stop; the count checked below would
    // then fail.
    while (!ps.isStopped() && framesUntilStopped < 100) {
        EXPECT_EQ(notices, 0) << "not while a particle lives";
        frames(1);
        ++framesUntilStopped;
    }
    // The last particle is born just before 0.5 s and lives 0.4 s.
    EXPECT_EQ(framesUntilStopped, 27);
    EXPECT_EQ(ps.particleCount(), 0u);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(listener.messages, 1);
    frames(10);
    // Stopping a system that has already stopped must not give notice again.
    ps.stop();
    EXPECT_EQ(notices, 1) << "once per play";
}

TEST_F(Particles, StopEmittingLetsParticlesLiveAndStopAndClearEndsAtOnce) {
    ParticleSystem& ps = system();
    ps.m_startLifetime = 0.5f;
    ps.m_emission.m_rateOverTime = 30;
    int notices = 0;
    ps.stopped() += [&] { ++notices; };
    ps.play();
    frames(10);
    ps.stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_FALSE(ps.isStopped()) << "its particles still live";
    const size_t alive = ps.particleCount();
    // At one particle a frame the oldest is about 0.3 s old here, so the next frame neither adds
    // one nor takes one away.
    EXPECT_GT(alive, 5u);
    frames(1);
    EXPECT_EQ(ps.particleCount(), alive) << "no new ones";
    // A lifetime of 0.5 s is 15 frames, so 20 more outlast even the newest particle.
    frames(20);
    EXPECT_TRUE(ps.isStopped());
    EXPECT_EQ(notices, 1);

    ps.play();
    frames(5);
    // With the particles cleared there is nothing to wait for, so the notice comes within this
    // call. The second such call finds the system stopped already and stays silent.
    ps.stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps.isStopped());
    EXPECT_EQ(ps.particleCount(), 0u);
    EXPECT_EQ(notices, 2);
    ps.stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(notices, 2);
}

TEST_F(Particles, PauseHoldsEverythingAndPlayResumes) {
    ParticleSystem& ps = system();
    ps.m_emission.m_rateOverTime = 30;
    ps.play();
    frames(5);
    ps.pause();
    // A copy, not a reference, so that the comparison after the pause is with the old values.
    const Particle first = ps.particles()[0];
    const float time = ps.time();
    frames(5);
    EXPECT_TRUE(ps.isPaused());
    EXPECT_EQ(ps.particles()[0].position, first.position);
    EXPECT_EQ(ps.time(), time);
    ps.play();
    frames(1);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_GT(ps.time(), time);
    // Five particles from before the pause and one from the frame after it; a restart would show
    // 1.
    EXPECT_EQ(ps.particleCount(), 6u) << "resumed, not restarted";
}

TEST_F(Particles, ChildrenPlayPauseAndStopAlong) {
    ParticleSystem& parent = system("Parent");
    // Parenthood comes from the scene objects, and the calls below reach the whole subtree, not
    // just direct children.
    ParticleSystem& child = system("Child", &parent.object());
    ParticleSystem& grandchild = system("Grandchild", &child.object());
    for (ParticleSystem* ps : {&parent, &child, &grandchild}) ps->m_emission.m_rateOverTime = 30;
    parent.play();
    EXPECT_TRUE(child.isPlaying());
    EXPECT_TRUE(grandchild.isPlaying());
    frames(3);
    parent.pause();
    EXPECT_TRUE(grandchild.isPaused());
    parent.play();
    parent.stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child.isStopped());
    EXPECT_TRUE(grandchild.isStopped());
    EXPECT_FALSE(parent.isAlive());

    parent.play(false);
    EXPECT_TRUE(parent.isPlaying());
    EXPECT_FALSE(child.isPlaying()) << "without children";
    parent.simulate(1.0f);
    // The child was stopped and empty, and play(false) passed it by. simulate() takes children
    // along by default, so one second at 30 a second gives 30.
    EXPECT_EQ(child.particleCount(), 30u);
    EXPECT_TRUE(parent.isAlive());
}

TEST_F(Particles, SwitchingTheObjectOffClearsSilentlyAndOnPlaysAfresh) {
    ParticleSystem& ps = system();
    // Set after the component was added, so it plays no part in the first start, which needs
    // play(). It matters when the object is switched on again.
    ps.m_playOnAwake = true;
    ps.m_emission.m_rateOverTime = 30;
    int notices = 0;
    ps.stopped() += [&] { ++notices; };
    ps.play();
    frames(20);
    ps.object().setActive(false);
    EXPECT_EQ(ps.particleCount(), 0u);
    EXPECT_EQ(notices, 0);
    ps.object().setActive(true);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_FLOAT_EQ(ps.time(), 0.0f);

    // Set only now, so that the switching off above is tested without a stop action. Here the stop
    // itself must switch the object off.
    ps.m_stopAction = StopAction::Disable;
    ps.stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps.object().activeInHierarchy()) << "the disable stop action";
}

TEST_F(Particles, ModulesShapeTheMotion) {
    // Gravity pulls down; a cone spreads no wider than its angle; sizes follow their curve.
    ParticleSystem& ps = system();
    ps.m_gravityModifier = 1;
    ps.m_startSpeed = 0;
    ps.m_emission.m_bursts = {burst(0, 20)};
    ps.play();
    frames(30);
    // The burst is born at time 0, so after 30 frames it has fallen for one second at full
    // gravity.
    EXPECT_NEAR(ps.particles()[0].velocity.y, -9.81f, 0.05f);

    ParticleSystem& cone = system("Cone");
    cone.m_shape.m_shapeType = ShapeType::Cone;
    cone.m_shape.m_angle = 30;
    cone.m_shape.m_radius = 0;
    cone.m_emission.m_bursts = {burst(0, 200)};
    cone.play();
    frames(1);
    for (const Particle& p : cone.particles()) {
        // The cone opens along +y, so this is the angle away from that axis as seen in the x-y
        // plane, which cannot exceed the true angle. The extra 0.01 degrees allows for rounding.
        const float degrees = std::atan2(std::abs(p.velocity.x), p.velocity.y) * 180.0f / 3.14159265f;
        ASSERT_LE(degrees, 30.01f);
    }

    ParticleSystem& circle = system("Circle");
    circle.m_shape.m_shapeType = ShapeType::Circle;
    circle.m_shape.m_radius = 2;
    // Zero thickness leaves only the rim to be born on, and zero speed keeps the particles there,
    // so their distance from the origin is the radius.
    circle.m_shape.m_radiusThickness = 0;
    circle.m_startSpeed = 0;
    circle.m_emission.m_bursts = {burst(0, 50)};
    circle.play();
    frames(1);
    for (const Particle& p : circle.particles()) ASSERT_NEAR(glm::length(p.position), 2.0f, 1e-4f) << "on the rim";
}

TEST_F(Particles, WorldSpaceParticlesStayBehindAndLocalOnesFollow) {
    ParticleSystem& world_ = system("World");
    world_.m_simulationSpace = SimulationSpace::World;
    ParticleSystem& local = system("Local");
    for (ParticleSystem* ps : {&world_, &local}) {
        ps->m_startSpeed = 0;
        ps->m_shape.m_shapeType = ShapeType::Point;
        ps->m_emission.m_bursts = {burst(0, 1)};
        ps->play();
    }
    // The particles must be born before the emitters move; otherwise the world-space one would
    // start at x = 5 too and the two would not differ.
    frames(1);
    for (ParticleSystem* ps : {&world_, &local}) ps->transform().setPosition({5, 0, 0});
    // Positions are stored in each system's own simulation space, so both go through
    // simulationToWorld() before they can be compared.
    const glm::vec3 worldPoint = glm::vec3(world_.simulationToWorld() * glm::vec4(world_.particles()[0].position, 1));
    const glm::vec3 localPoint = glm::vec3(local.simulationToWorld() * glm::vec4(local.particles()[0].position, 1));
    EXPECT_NEAR(worldPoint.x, 0.0f, 1e-5f);
    EXPECT_NEAR(localPoint.x, 5.0f, 1e-5f);
}

TEST_F(Particles, SettingsLoadFromContentFields) {
    testkit::LogCapture log;
    auto document = Document::parse(R"({"kind": "template", "name": "Sparkle", "root": {"name": "Sparkle",
        "components": [{"type": "engine::ParticleSystem", "fields": {
            "m_duration": 1, "m_looping": false, "m_playOnAwake": true, "m_autoRandomSeed": false, "m_randomSeed": 3,
            "m_startLifetime": [0.5, 1], "m_startSize": {"keys": [[0, 1], [1, 2]], "mode": "linear"},
            "m_startColor": ["#ffd54a", "#ffffff80"], "m_simulationSpace": "World", "m_stopAction": "Destroy",
            "m_emission": {"m_rateOverTime": 0, "m_bursts": [{"m_time": 0, "m_count": 8}]},
            "m_shape": {"m_shapeType": "Circle", "m_radius": 0.5},
            "m_colorOverLifetime": {"m_enabled": true, "m_color": {"colors": [[0, "#ffffff"], [1, "#ff8000"]],
                                                                   "alphas": [[0, 0], [0.2, 1], [1, 0]]}}}},
          {"type": "engine::ParticleSystemRenderer", "fields": {"m_renderMode": "Stretch", "m_sortingOrder": 4}}]}})",
                                    "sparkle");
    Object& object = world.instantiate(Template(document, nullptr));
    ParticleSystem& ps = *object.getComponent<ParticleSystem>();
    EXPECT_TRUE(ps.isPlaying()) << "played on awake";
    EXPECT_EQ(ps.m_startLifetime.mode, MinMaxMode::TwoConstants);
    // Halfway along a linear curve from 1 to 2.
    EXPECT_FLOAT_EQ(ps.m_startSize.evaluate(0.5f, 0), 1.5f);
    // The second argument picks between the two colours, and 1 takes the second, whose alpha 80 is
    // hexadecimal for 128.
    EXPECT_EQ(ps.m_startColor.evaluate(0, 1), glm::vec4(1, 1, 1, 128 / 255.0f));
    // The alpha keys rise from 0 to 1 between 0 and 0.2, so 0.1 is halfway.
    EXPECT_EQ(ps.m_colorOverLifetime.m_color.evaluate(0.1f, 0).a, 0.5f);
    EXPECT_EQ(ps.m_simulationSpace, SimulationSpace::World);
    EXPECT_EQ(ps.m_emission.m_bursts.size(), 1u);
    EXPECT_EQ(object.getComponent<ParticleSystemRenderer>()->renderMode(), ParticleRenderMode::Stretch);
    frames(1);
    EXPECT_EQ(ps.particleCount(), 8u);

    // Three separate mistakes: three values where a range takes two, a colour with too few digits
    // and a curve key without a value. One LoadError must name all of them, so loading may not
    // stop at the first.
    auto broken = Document::parse(R"({"kind": "template", "name": "Bad", "root": {"name": "Bad",
        "components": [{"type": "engine::ParticleSystem", "fields": {"m_startSpeed": [1, 2, 3],
                        "m_startColor": "#12", "m_sizeOverLifetime": {"m_size": {"keys": [[0]]}}}}]}})",
                                  "bad");
    try {
        world.instantiate(Template(broken, nullptr));
        FAIL() << "loaded";
    } catch (const LoadError& e) {
        const std::string all = e.what();
        EXPECT_NE(all.find("m_startSpeed"), std::string::npos) << all;
        EXPECT_NE(all.find("m_startColor"), std::string::npos) << all;
        EXPECT_NE(all.find("m_sizeOverLifetime.m_size"), std::string::npos) << all;
    }
}

TEST_F(Particles, TwoThousandLiveParticlesDrawAsOnePiece) {
    ParticleSystem& ps = system();
    // Long enough that nobody dies in the 61 frames and the shrinking and fading hardly begin, so
    // all 2000 particles are still there to be drawn.
    ps.m_startLifetime = 100;
    ps.m_maxParticles = 2000;
    ps.m_gravityModifier = 0.2f;
    ps.m_sizeOverLifetime.m_enabled = true;
    ps.m_sizeOverLifetime.m_size = MinMaxCurve::curve(ParticleCurve::linear(1, 0));
    ps.m_colorOverLifetime.m_enabled = true;
    ps.m_colorOverLifetime.m_color = MinMaxGradient::between({1, 1, 1, 1}, {1, 0.5f, 0, 0});
    ps.m_emission.m_bursts = {burst(0, 2000)};
    ps.play();
    frames(1);
    ASSERT_EQ(ps.particleCount(), 2000u);
    ParticleSystemRenderer& renderer = *ps.object().getComponent<ParticleSystemRenderer>();
    gfx::CameraView camera;
    gfx::DrawList list;
    constexpr int kFrames = 60;
    for (int i = 0; i < kFrames; ++i) {
        world.step(false);
        // Emptied each frame, so the checks after the loop see the last submission alone. The list
        // is filled directly, without opening a window.
        list.clear();
        renderer.submit({camera, list, {1280, 720}});
    }
    EXPECT_EQ(list.size(), 1u) << "one piece for the whole system";
    // Four vertices for each of the 2000 particles.
    EXPECT_EQ(list.vertices().size(), 8000u);
}
