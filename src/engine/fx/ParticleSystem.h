#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "base/Event.h"
#include "engine/fx/Particle.h"
#include "engine/fx/ParticleModules.h"
#include "engine/fx/ParticleRandom.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {

/// Emits, moves and ages particles; its `ParticleSystemRenderer` (added when missing) draws them.
///
/// A system plays for `m_duration` seconds (again and again when looping) after `m_startDelay`, emitting by rate and
/// bursts; each particle lives its start lifetime. It simulates after the frame's animation (LateUpdate) on game time
/// (`m_useUnscaledTime`: unscaled), `m_simulationSpeed` times as fast. Everything random comes from its own source,
/// seeded by `m_randomSeed`, or (with `m_autoRandomSeed`) afresh from `ParticleRandom::automaticSeed()` at each
/// start, so with the seed source fixed a system plays identically every run.
///
/// States: playing (`isPlaying`) from `play` until `stop` or until a system that does not loop has reached its end
/// and its last particle has died; paused; stopped. `isStopped` holds once it is stopped and no particle lives. The
/// first time a played system becomes fully stopped, `stopped()` is raised once and its `m_stopAction` runs.
/// Switching the object off clears it silently; switching it on plays it afresh with `m_playOnAwake`.
///
/// The settings below are what content writes; code may change them between frames.
class ParticleSystem : public Component {
public:
    static void describe(Type<ParticleSystem>& type);

    float m_duration = 5;
    bool m_looping = true;
    bool m_prewarm = false;  // A looping system starts as if it had played one whole duration.
    MinMaxCurve m_startDelay{0};
    MinMaxCurve m_startLifetime{5};
    MinMaxCurve m_startSpeed{5};
    MinMaxCurve m_startSize{1};
    MinMaxCurve m_startRotation{0};  // Degrees.
    MinMaxGradient m_startColor;
    float m_gravityModifier = 0;  // Times 9.81 units a second squared, downwards.
    SimulationSpace m_simulationSpace = SimulationSpace::Local;
    float m_simulationSpeed = 1;
    ScalingMode m_scalingMode = ScalingMode::Hierarchy;
    bool m_useUnscaledTime = false;
    bool m_playOnAwake = true;
    int m_maxParticles = 1000;
    bool m_autoRandomSeed = true;
    uint32_t m_randomSeed = 0;
    StopAction m_stopAction = StopAction::None;

    ParticleEmission m_emission;
    ParticleShape m_shape;
    VelocityOverLifetime m_velocityOverLifetime;
    LimitVelocityOverLifetime m_limitVelocityOverLifetime;
    ColorOverLifetime m_colorOverLifetime;
    SizeOverLifetime m_sizeOverLifetime;
    RotationOverLifetime m_rotationOverLifetime;
    TextureSheetAnimation m_textureSheetAnimation;

    /// Starts (from time 0), resumes a paused system, or starts emitting again; nothing while already emitting.
    void play(bool withChildren = true);
    void stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void pause(bool withChildren = true);
    /// Removes every particle; the system goes on as it was.
    void clear(bool withChildren = true);
    /// Fast-forwards by `seconds` in steps of the frame period (`fixedTimeStep`) or in one step, then leaves the
    /// system paused; `play` continues from there. With `restart` it first starts afresh from time 0, cleared and
    /// reseeded, so the result equals playing from the start and stepping frame by frame.
    void simulate(float seconds, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
    /// Plays as if it had started `seconds` ago (fast-forwarded, deterministic).
    void playFrom(float seconds, bool withChildren = true);
    /// Emits `count` particles at once, playing or not.
    void emit(int count);

    bool isPlaying() const { return m_state == State::Playing; }
    bool isPaused() const { return m_state == State::Paused; }
    bool isEmitting() const { return m_state == State::Playing && m_emitting; }
    bool isStopped() const { return m_state == State::Stopped && m_particles.empty(); }
    /// Whether it (or with `withChildren`, any system below it) still emits or has living particles.
    bool isAlive(bool withChildren = true) const;
    size_t particleCount() const { return m_particles.size(); }
    std::span<const Particle> particles() const { return m_particles; }

    /// Seconds into the current loop of the duration.
    float time() const { return m_time; }
    /// Moves the playback position (clamped to the duration) without simulating.
    void setTime(float seconds);
    /// The seed of the current run.
    uint32_t randomSeed() const { return m_seed; }
    /// Fixes the seed (turns the automatic seed off); takes effect at the next start.
    void setRandomSeed(uint32_t seed);

    /// Raised once each time a played system has fully stopped.
    base::Event<>& stopped() { return m_stopped; }

    /// From simulation space to the world (identity for world simulation).
    glm::mat4 simulationToWorld() const;
    /// The scale the scaling mode applies to speeds and sizes.
    glm::vec3 modeScale() const;

    /// By name, for buttons and clip events.
    void Play() { play(); }
    void Stop() { stop(); }
    void StopAndClear() { stop(true, ParticleStopBehavior::StopEmittingAndClear); }
    void Pause() { pause(); }
    void Clear() { clear(); }
    void Emit(int count) { emit(count); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    enum class State { Stopped, Playing, Paused };

    template <class F>
    void forEach(bool withChildren, F&& fn);
    void start();
    void advance(float seconds);
    void emitOver(float t0, float span, float stepOffset, float stepLength);
    void spawn(float emitTime, float preAdvance, float emitterBlend);
    void ageParticle(Particle& p, float dt) const;
    void removeDead();
    void checkFinished();
    float duration() const;

    std::vector<Particle> m_particles;
    ParticleRandom m_random;
    uint32_t m_seed = 0;
    State m_state = State::Stopped;
    State m_resumeTo = State::Playing;  // The state a pause returns to.
    bool m_emitting = false;
    bool m_stopNoticeArmed = false;
    float m_time = 0;
    float m_delayLeft = 0;
    double m_rateCarry = 0;
    double m_distanceCarry = 0;
    float m_runBlend = 0;  // The system's own blend for curves over the duration, drawn at each start.
    glm::vec3 m_lastEmitter{0.0f};
    glm::vec3 m_stepFrom{0.0f};  // Emitter position at the start of the step (world), for emissions in between.
    bool m_hasLastEmitter = false;
    base::Event<> m_stopped;
};

}  // namespace engine
