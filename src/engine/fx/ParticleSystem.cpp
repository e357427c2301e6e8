/*
 * Simulates a particle system from its settings. Each frame `LateUpdate` passes the frame time to
 * `advance`, which ages the living particles, removes the dead and walks the emission clock;
 * `emitOver` and `spawn` then create particles at their moment inside the step. `play`, `stop`,
 * `pause` and `simulate` steer this through `m_state` and `m_emitting`, and `start` must seed the
 * generator and reset the carries before a run emits. `checkFinished` follows whatever may have
 * ended the run, and gives at most one stop notice per `play`.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/fx/ParticleSystemRenderer.h"
#include "engine/fx/ShapeSample.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
// Keeps divisions by the duration away from zero and makes the emission loop in `advance` move
// forward.
constexpr float kMinDuration = 0.01f;
constexpr float kMinLifetime = 1e-4f;
constexpr float kStep = float(FrameClock::kFramePeriod);
constexpr double kCountSlack = 1e-6;  // Rates that add up to a whole number in float steps still emit it.

// Salts of the per-particle blends, one per module that reads a curve over the life.
enum Salt : uint32_t { kLimit = 1, kVelocity, kRotation, kColor, kSize, kFrame };

}  // namespace

void ParticleSystem::describe(Type<ParticleSystem>& type) {
    type.field("m_duration", &ParticleSystem::m_duration)
        .field("m_looping", &ParticleSystem::m_looping)
        .field("m_prewarm", &ParticleSystem::m_prewarm)
        .field("m_startDelay", &ParticleSystem::m_startDelay)
        .field("m_startLifetime", &ParticleSystem::m_startLifetime)
        .field("m_startSpeed", &ParticleSystem::m_startSpeed)
        .field("m_startSize", &ParticleSystem::m_startSize)
        .field("m_startRotation", &ParticleSystem::m_startRotation)
        .field("m_startColor", &ParticleSystem::m_startColor)
        .field("m_gravityModifier", &ParticleSystem::m_gravityModifier)
        .field("m_simulationSpace", &ParticleSystem::m_simulationSpace)
        .field("m_simulationSpeed", &ParticleSystem::m_simulationSpeed)
        .field("m_scalingMode", &ParticleSystem::m_scalingMode)
        .field("m_useUnscaledTime", &ParticleSystem::m_useUnscaledTime)
        .field("m_playOnAwake", &ParticleSystem::m_playOnAwake)
        .field("m_maxParticles", &ParticleSystem::m_maxParticles)
        .field("m_autoRandomSeed", &ParticleSystem::m_autoRandomSeed)
        .field("m_randomSeed", &ParticleSystem::m_randomSeed)
        .field("m_stopAction", &ParticleSystem::m_stopAction)
        .field("m_emission", &ParticleSystem::m_emission)
        .field("m_shape", &ParticleSystem::m_shape)
        .field("m_velocityOverLifetime", &ParticleSystem::m_velocityOverLifetime)
        .field("m_limitVelocityOverLifetime", &ParticleSystem::m_limitVelocityOverLifetime)
        .field("m_colorOverLifetime", &ParticleSystem::m_colorOverLifetime)
        .field("m_sizeOverLifetime", &ParticleSystem::m_sizeOverLifetime)
        .field("m_rotationOverLifetime", &ParticleSystem::m_rotationOverLifetime)
        .field("m_textureSheetAnimation", &ParticleSystem::m_textureSheetAnimation);
    type.method("Play", &ParticleSystem::Play)
        .method("Stop", &ParticleSystem::Stop)
        .method("StopAndClear", &ParticleSystem::StopAndClear)
        .method("Pause", &ParticleSystem::Pause)
        .method("Clear", &ParticleSystem::Clear)
        .method("Emit", &ParticleSystem::Emit);
}

int TextureSheetAnimation::frameCount() const {
    // An empty sprite list gives 0, whereas a grid gives at least 1 because tile counts below 1
    // count as 1; 4 by 2 tiles give 8.
    if (m_mode == SheetMode::Sprites) return int(m_sprites.size());
    return std::max(m_tiles.x, 1) * std::max(m_tiles.y, 1);
}

template <class F>
void ParticleSystem::forEach(bool withChildren, F&& fn) {
    fn(*this);
    if (!withChildren) return;
    // The test against `this` keeps the system from getting the call twice if the search returns
    // it as well.
    for (ParticleSystem* child : object().getComponentsInChildren<ParticleSystem>(true))
        if (child != this) fn(*child);
}

float ParticleSystem::duration() const {
    return std::max(m_duration, kMinDuration);
}

// Takes effect at the next `start`; the sequence of a run in progress goes on unchanged.
void ParticleSystem::setRandomSeed(uint32_t seed) {
    m_randomSeed = seed;
    m_autoRandomSeed = false;
}

// Moves the emission clock only: living particles and the fractions carried between steps stay as
// they are.
void ParticleSystem::setTime(float seconds) {
    m_time = std::clamp(seconds, 0.0f, duration());
}

// A fresh run: time 0, new random sequence, delay drawn.
void ParticleSystem::start() {
    m_seed = m_autoRandomSeed ? ParticleRandom::automaticSeed() : m_randomSeed;
    m_random.reseed(m_seed);
    m_time = 0;
    m_rateCarry = 0;
    m_distanceCarry = 0;
    // Forgets the old emitter position, so the first step does not count the way from there as
    // distance travelled.
    m_hasLastEmitter = false;
    // One blend for the whole run, so a rate random between two curves stays on one curve instead
    // of flickering each step. It is drawn before the delay; swapping the two would change what a
    // given seed plays.
    m_runBlend = m_random.value();
    m_delayLeft = std::max(0.0f, m_startDelay.evaluate(0.0f, m_random.value()));
    m_emitting = true;
    m_state = State::Playing;
}

void ParticleSystem::play(bool withChildren) {
    forEach(withChildren, [](ParticleSystem& s) {
        s.m_stopNoticeArmed = true;
        // A paused run goes on where it was. A system paused while stopped falls through and
        // starts a new run.
        if (s.m_state == State::Paused) {
            s.m_state = s.m_resumeTo;
            if (s.m_state == State::Playing) return;
        }
        if (s.m_state == State::Playing && s.m_emitting) return;
        // Taken before `start`, because particles left from an earlier run rule out prewarming.
        const bool fresh = s.m_particles.empty();
        s.start();  // What still lives (a system stopping or past its end) stays.
        if (!fresh) return;
        if (s.m_looping && s.m_prewarm) {
            const float d = s.duration();
            const bool armed = s.m_stopNoticeArmed;
            s.m_stopNoticeArmed = false;
            // Covers one duration in frame-sized steps with a shorter last one. `advance` applies
            // the simulation speed, so a 5 s system at speed 2 is prewarmed by 10 simulated
            // seconds.
            for (float left = d; left > 1e-6f; left -= kStep) s.advance(std::min(kStep, left));
            s.m_stopNoticeArmed = armed;
        }
    });
}

void ParticleSystem::stop(bool withChildren, ParticleStopBehavior behavior) {
    forEach(withChildren, [behavior](ParticleSystem& s) {
        // With the state no longer Playing, `advance` still ages the particles that are left but
        // emits nothing. This also overrides a pause.
        s.m_state = State::Stopped;
        s.m_emitting = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) s.m_particles.clear();
        s.checkFinished();
    });
}

void ParticleSystem::pause(bool withChildren) {
    forEach(withChildren, [](ParticleSystem& s) {
        // Pausing twice must not store Paused in `m_resumeTo`, or `play` would start a new run
        // instead of resuming.
        if (s.m_state == State::Paused) return;
        s.m_resumeTo = s.m_state;
        s.m_state = State::Paused;
    });
}

void ParticleSystem::clear(bool withChildren) {
    forEach(withChildren, [](ParticleSystem& s) {
        s.m_particles.clear();
        // A run whose emission has already ended was only waiting for its particles, so clearing
        // them finishes it here.
        s.checkFinished();
    });
}

void ParticleSystem::simulate(float seconds, bool withChildren, bool restart, bool fixedTimeStep) {
    forEach(withChildren, [=](ParticleSystem& s) {
        if (restart) {
            s.m_particles.clear();
            s.start();
        } else if (s.m_state == State::Paused) {
            // Lifts the pause for the steps below, since `advance` emits only in the Playing
            // state.
            s.m_state = s.m_resumeTo;
        }
        if (fixedTimeStep) {
            // Whole frame periods as the frame loop takes them, then what is left.
            const int steps = int(std::floor(seconds / kStep + 1e-4f));
            for (int i = 0; i < steps; ++i) s.advance(kStep);
            // The slack in the step count can make this slightly negative: a quotient of 29.99995
            // counts as 30 steps. Only a real remainder is run.
            const float rest = seconds - float(steps) * kStep;
            if (rest > 1e-5f) s.advance(rest);
        } else if (seconds > 0) {
            s.advance(seconds);
        }
        s.checkFinished();
        // Whatever is still running ends up paused with its state remembered, so `play` can carry
        // on from this moment. A system that has fully finished stays stopped.
        if (s.m_state != State::Stopped || !s.m_particles.empty()) {
            s.m_resumeTo = s.m_state == State::Paused ? s.m_resumeTo : s.m_state;
            s.m_state = State::Paused;
        }
    });
}

// `simulate` leaves an unfinished run paused, and `play` then resumes it instead of restarting it.
void ParticleSystem::playFrom(float seconds, bool withChildren) {
    simulate(seconds, withChildren, true, true);
    play(withChildren);
}

void ParticleSystem::emit(int count) {
    // `emit` can be called without `play`, so a system that holds no seed yet draws its automatic
    // one here.
    if (m_state == State::Stopped && m_particles.empty() && m_seed == 0 && m_autoRandomSeed) {
        m_seed = ParticleRandom::automaticSeed();
        m_random.reseed(m_seed);
    }
    for (int i = 0; i < count; ++i) spawn(m_time, 0.0f, 0.0f);
}

bool ParticleSystem::isAlive(bool withChildren) const {
    // A paused run that will resume counts as alive even with no particles at the moment.
    if (isEmitting() || !m_particles.empty() || (m_state == State::Paused && m_resumeTo == State::Playing)) return true;
    if (!withChildren) return false;
    for (ParticleSystem* child : object().getComponentsInChildren<ParticleSystem>(true))
        if (child != this && child->isAlive(false)) return true;
    return false;
}

glm::vec3 ParticleSystem::modeScale() const {
    switch (m_scalingMode) {
        case ScalingMode::Hierarchy:
            return transform().lossyScale();
        case ScalingMode::Local:
            return transform().localScale();
        case ScalingMode::Shape:
            // In this mode `spawn` applies the hierarchy's scale to the emitter shape itself, so
            // nothing else may be scaled again.
            return glm::vec3(1.0f);
    }
    return glm::vec3(1.0f);
}

glm::mat4 ParticleSystem::simulationToWorld() const {
    // World-space particles already hold world positions. For local ones the scale applies first,
    // then rotation, then translation: local x = 1 with scale 2 at position x = 3 lands at x = 5.
    if (m_simulationSpace == SimulationSpace::World) return glm::mat4(1.0f);
    const Transform& t = transform();
    return glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation()) *
           glm::scale(glm::mat4(1.0f), modeScale());
}

void ParticleSystem::Awake() {
    if (!object().getComponent<ParticleSystemRenderer>()) object().addComponent<ParticleSystemRenderer>();
}

void ParticleSystem::OnEnable() {
    // Children are left out; a child system has its own `m_playOnAwake`.
    if (m_playOnAwake) play(false);
}

// Sets the state directly instead of calling `stop`, and disarms the notice, so disabling neither
// raises the stop event nor runs the stop action.
void ParticleSystem::OnDisable() {
    m_particles.clear();
    m_state = State::Stopped;
    m_emitting = false;
    m_stopNoticeArmed = false;
}

void ParticleSystem::LateUpdate() {
    if (m_state == State::Paused || isStopped()) return;
    const FrameClock& clock = world().clock();
    advance(m_useUnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
    checkFinished();
}

// One step: the living age and move, then what the step emits is born at its moment inside the step and moves for
// the rest of it.
void ParticleSystem::advance(float seconds) {
    // Everything below counts in simulated seconds, so the speed scales delay, duration and
    // lifetimes alike. A negative speed acts as 0.
    const float dt = seconds * std::max(m_simulationSpeed, 0.0f);
    if (dt <= 0.0f) return;
    // Must come before emission: `spawn` moves each newborn for its own part of the step, and
    // ageing the list afterwards would move it twice.
    for (Particle& p : m_particles) ageParticle(p, dt);
    removeDead();

    const glm::vec3 emitter = transform().position();
    // Start of the emitter's path in this step; `spawn` places world-space particles between here
    // and the current position.
    m_stepFrom = m_hasLastEmitter ? m_lastEmitter : emitter;
    if (m_state == State::Playing && m_emitting && m_emission.m_enabled) {
        if (m_simulationSpace == SimulationSpace::World && m_hasLastEmitter) {
            m_distanceCarry += double(glm::length(emitter - m_lastEmitter)) *
                               m_emission.m_rateOverDistance.evaluate(m_time / duration(), m_runBlend);
        }
    }
    // Updated even in steps that emit nothing, so the distance covered in them is not emitted
    // later.
    m_lastEmitter = emitter;
    m_hasLastEmitter = true;
    if (m_state != State::Playing || !m_emitting) return;

    float offset = 0.0f;
    float left = dt;
    int guard = 0;
    // Splits the step at the end of the delay and at each end of the duration. With duration 1,
    // time 0.9 and a looping step of 0.25, the spans are 0.1 and 0.15 and the time ends at 0.15.
    // `offset` plus `left` stays equal to `dt`, and the guard bounds the number of passes.
    while (left > 1e-7f && m_emitting && guard++ < 10000) {
        if (m_delayLeft > 0.0f) {
            const float wait = std::min(m_delayLeft, left);
            m_delayLeft -= wait;
            left -= wait;
            offset += wait;
            continue;
        }
        const float span = std::min(left, duration() - m_time);
        if (m_emission.m_enabled) emitOver(m_time, span, offset, dt);
        m_time += span;
        left -= span;
        offset += span;
        if (m_time >= duration() - 1e-6f) {
            if (m_looping) {
                m_time = 0.0f;
            } else {
                m_time = duration();
                // The state stays Playing until the last particle dies; `checkFinished` then makes
                // it Stopped.
                m_emitting = false;
            }
        }
    }
    if (m_distanceCarry >= 1.0 - kCountSlack) {
        const int count = int(m_distanceCarry + kCountSlack);
        m_distanceCarry -= count;
        // Staggers the head starts: three particles move for three quarters, a half and a quarter
        // of the step.
        for (int i = 0; i < count; ++i) spawn(m_time, dt * float(count - i) / float(count + 1), 0.0f);
    }
}

// Emission over [t0, t0 + span) of the duration, which starts `stepOffset` seconds into a step of `stepLength`.
void ParticleSystem::emitOver(float t0, float span, float stepOffset, float stepLength) {
    const float d = duration();
    const double rate = std::max(0.0f, m_emission.m_rateOverTime.evaluate(t0 / d, m_runBlend));
    if (rate > 0.0) {
        const double before = m_rateCarry;
        // The carry keeps the fraction between steps, so the rate holds at any frame rate. At 10 a
        // second and a span of 0.25 the carry reaches 2.5: two are born and 0.5 stays. The next
        // span reaches 3, with births 0.05, 0.15 and 0.25 s into it.
        m_rateCarry += rate * span;
        const int count = int(m_rateCarry + kCountSlack);
        m_rateCarry -= count;
        for (int j = 1; j <= count; ++j) {
            // The moment the running count reached j.
            const float at = float(std::clamp((double(j) - before) / rate, 0.0, double(span)));
            spawn(t0 + at, stepLength - (stepOffset + at), (stepOffset + at) / stepLength);
        }
    }
    for (const ParticleBurst& burst : m_emission.m_bursts) {
        const float interval = std::max(burst.m_interval, 1e-3f);
        // The repeating case counts the firings that fit before the end: duration 5, time 1 and
        // interval 0.5 give 8, the last at 4.5.
        const int cycles = burst.m_cycles > 0 ? burst.m_cycles : int(std::ceil((d - burst.m_time) / interval));
        for (int c = 0; c < cycles; ++c) {
            const float at = burst.m_time + float(c) * interval;
            // The span is half-open, so a firing on the border of two spans belongs to the later
            // one and happens once.
            if (at >= t0 + span) break;
            if (at < t0) continue;
            // Drawn along with the count before the probability is tested, so a skipped firing
            // uses as many random numbers as one whose count is 0. The value stays below 1, so
            // probability 1 always fires and 0 never does.
            const float chance = m_random.value();
            const int count = int(std::max(0.0f, std::round(burst.m_count.evaluate(t0 / d, m_random.value()))));
            if (chance >= burst.m_probability) continue;
            const float offset = stepOffset + (at - t0);
            for (int k = 0; k < count; ++k) spawn(at, stepLength - offset, offset / stepLength);
        }
    }
}

// A particle born at `emitTime` of the duration that then moves for `preAdvance` seconds of the current step;
// `stepFraction` places the emitter between where it was and where it is.
void ParticleSystem::spawn(float emitTime, float preAdvance, float stepFraction) {
    // A full system returns before drawing anything, so dropped particles leave the random
    // sequence untouched.
    if (int(m_particles.size()) >= std::max(m_maxParticles, 0)) return;
    const float t = std::clamp(emitTime / duration(), 0.0f, 1.0f);
    Particle p;
    // The order of the draws from here to the shape sample is part of what a seed means: moving,
    // adding or skipping one changes every seeded system. The lower bound lets a particle with no
    // head start live at its birth even if the curve gives 0.
    p.lifetime = std::max(kMinLifetime, m_startLifetime.evaluate(t, m_random.value()));
    const float speed = m_startSpeed.evaluate(t, m_random.value());
    p.size = m_startSize.evaluate(t, m_random.value());
    p.rotation = m_startRotation.evaluate(t, m_random.value());
    p.color = m_startColor.evaluate(t, m_random.value());
    p.startFrame = m_textureSheetAnimation.m_startFrame.evaluate(0.0f, m_random.value());
    p.seed = m_random.next();
    const fxdetail::ShapeSample shape = fxdetail::sampleShape(m_shape, m_random);

    const Transform& tr = transform();
    const glm::vec3 scale = modeScale();
    // The shape mode scales the emitter shape by the hierarchy, and nothing else.
    const glm::vec3 shapeScale = m_scalingMode == ScalingMode::Shape ? tr.lossyScale() : glm::vec3(1.0f);
    // World space bakes the system's rotation and scale into the particle at birth, while local
    // space leaves them to `simulationToWorld`. With a fraction of 0.25 and an emitter going from
    // x = 0 to x = 4, the origin is x = 1.
    if (m_simulationSpace == SimulationSpace::World) {
        const glm::vec3 origin = glm::mix(m_stepFrom, tr.position(), std::clamp(stepFraction, 0.0f, 1.0f));
        p.position = origin + tr.rotation() * (shape.position * shapeScale * scale);
        p.velocity = tr.rotation() * (shape.direction * speed * scale);
    } else {
        p.position = shape.position * shapeScale;
        p.velocity = shape.direction * speed;
    }
    if (preAdvance > 0.0f) ageParticle(p, preAdvance);
    // A particle whose whole life fits in the rest of the step is never stored.
    if (p.age < p.lifetime) m_particles.push_back(p);
}

void ParticleSystem::ageParticle(Particle& p, float dt) const {
    p.age += dt;
    // The dead are not moved any further; `removeDead` or the test in `spawn` drops them.
    if (p.age >= p.lifetime) return;
    const float t = p.normalizedAge();
    const bool world = m_simulationSpace == SimulationSpace::World;
    const glm::quat rotation = transform().rotation();
    const glm::vec3 scale = modeScale();

    if (m_gravityModifier != 0.0f) {
        const glm::vec3 down{0.0f, -kGravity * m_gravityModifier, 0.0f};
        // In local space, world-down is turned into the system's own axes, and the scale follows
        // later in `simulationToWorld`.
        p.velocity += (world ? down * scale : glm::inverse(rotation) * down) * dt;
    }
    const LimitVelocityOverLifetime& limit = m_limitVelocityOverLifetime;
    if (limit.m_enabled) {
        // The lower bound stops a large drag or a long step from reversing the velocity.
        if (limit.m_drag > 0.0f) p.velocity *= std::max(0.0f, 1.0f - limit.m_drag * dt);
        const float cap = std::max(0.0f, limit.m_limit.evaluate(t, p.blend(kLimit))) * (world ? scale.y : 1.0f);
        const float speed = glm::length(p.velocity);
        if (speed > cap && speed > 0.0f) {
            // The power makes damping independent of step length. With cap 1, speed 5 and dampen
            // 0.5, one frame period leaves 3 and two leave 2, however they are divided into steps.
            const float keep = std::pow(1.0f - std::clamp(limit.m_dampen, 0.0f, 1.0f), dt / kStep);
            p.velocity *= (cap + (speed - cap) * keep) / speed;
        }
    }
    // Rebuilt each step and kept apart from `velocity`, so the curves set a speed instead of
    // accumulating, and the limit above does not act on it.
    p.animatedVelocity = glm::vec3(0.0f);
    const VelocityOverLifetime& vol = m_velocityOverLifetime;
    if (vol.m_enabled) {
        const float b = p.blend(kVelocity);
        glm::vec3 v{vol.m_x.evaluate(t, b), vol.m_y.evaluate(t, b), vol.m_z.evaluate(t, b)};
        const bool localVector = vol.m_space == SimulationSpace::Local;
        // Brings the vector into simulation space: a local one is rotated into the world, and a
        // world one is rotated back for local particles.
        if (world) {
            v = localVector ? rotation * (v * scale) : v * scale;
        } else if (!localVector) {
            v = glm::inverse(rotation) * v;
        }
        const float radial = vol.m_radial.evaluate(t, b);
        if (radial != 0.0f) {
            const glm::vec3 centre = world ? transform().position() : glm::vec3(0.0f);
            const glm::vec3 away = p.position - centre;
            const float len = glm::length(away);
            // A particle at the centre has no outward direction, and dividing by its length would
            // fail. A negative radial speed pulls inward.
            if (len > 1e-6f) v += away / len * radial * (world ? scale.y : 1.0f);
        }
        p.animatedVelocity = v;
    }
    p.position += (p.velocity + p.animatedVelocity) * dt;
    if (m_rotationOverLifetime.m_enabled)
        p.rotation += m_rotationOverLifetime.m_angularVelocity.evaluate(t, p.blend(kRotation)) * dt;
}

void ParticleSystem::removeDead() {
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

// Called after every change that can end a run; it does nothing more until `play` arms the notice
// again.
void ParticleSystem::checkFinished() {
    if (m_state == State::Playing && !m_emitting && m_particles.empty()) m_state = State::Stopped;
    if (!isStopped() || !m_stopNoticeArmed) return;
    // Disarmed before the event goes out, because a listener or the stop action may call `stop` or
    // `clear` and come back here.
    m_stopNoticeArmed = false;
    m_stopped.raise();
    switch (m_stopAction) {
        case StopAction::None:
            break;
        case StopAction::Disable:
            object().setActive(false);
            break;
        case StopAction::Destroy:
            world().destroy(object());
            break;
        case StopAction::Callback:
            object().sendMessage("OnParticleSystemStopped");
            break;
    }
}

}  // namespace engine
