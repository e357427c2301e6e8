#pragma once
#include <cstdint>
#include <memory>

namespace engine {

/// Where time comes from: a monotonic real-time source and the wall clock. Injected, so that tests and journeys
/// decide what time it is.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    /// Seconds on a monotonic clock (any origin).
    virtual double monotonicSeconds() const = 0;
    /// Milliseconds since 1970-01-01 00:00 UTC.
    virtual int64_t wallMilliseconds() const = 0;
};

/// The machine's clocks.
class SystemClock final : public ClockSource {
public:
    double monotonicSeconds() const override;
    int64_t wallMilliseconds() const override;
};

/// A clock that moves only when told: for tests.
class ManualClock final : public ClockSource {
public:
    explicit ManualClock(int64_t wallMilliseconds = 0) : m_wall(wallMilliseconds) {}
    double monotonicSeconds() const override { return m_seconds; }
    int64_t wallMilliseconds() const override { return m_wall + int64_t(m_seconds * 1000.0); }
    void advance(double seconds) { m_seconds += seconds; }
    void setWall(int64_t wallMilliseconds) { m_wall = wallMilliseconds - int64_t(m_seconds * 1000.0); }

private:
    double m_seconds = 0;
    int64_t m_wall = 0;
};

enum class ClockMode {
    Stepped,   // Each frame advances exactly one frame period: deterministic.
    RealTime,  // Each frame advances by the real time that passed, at most `maxDeltaSeconds`.
};

/// The frame's times. Game time follows the time scale; unscaled and real time do not. Times are kept in double and
/// given in single precision where callers compute with `float`.
class FrameClock {
public:
    static constexpr double kFramePeriod = 1.0 / 30.0;
    static constexpr double kFixedPeriod = 0.02;
    static constexpr double kMaxDeltaSeconds = 1.0 / 3.0;

    FrameClock(ClockMode mode, std::shared_ptr<ClockSource> source, double framePeriod = kFramePeriod);

    ClockMode mode() const { return m_mode; }
    /// Game time of this frame's start, in seconds since the world began.
    float time() const { return float(m_time); }
    double timeAsDouble() const { return m_time; }
    /// Game time since the last frame; inside fixed-period callbacks, the fixed period.
    float deltaTime() const { return float(m_inFixedStep ? kFixedPeriod : m_delta); }
    float unscaledTime() const { return float(m_unscaledTime); }
    double unscaledTimeAsDouble() const { return m_unscaledTime; }
    float unscaledDeltaTime() const { return float(m_unscaledDelta); }
    /// Real seconds since the first frame (stepped like the frame in `Stepped` mode).
    float realtimeSinceStartup() const { return float(m_realTime); }
    double realtimeAsDouble() const { return m_realTime; }
    /// Frames begun so far; 0 before the first.
    int64_t frameCount() const { return m_frame; }
    float fixedDeltaTime() const { return float(kFixedPeriod); }
    float fixedTime() const { return float(m_fixedTime); }
    bool inFixedStep() const { return m_inFixedStep; }
    float timeScale() const { return m_scale; }
    void setTimeScale(float scale) { m_scale = scale < 0 ? 0 : scale; }
    double framePeriod() const { return m_period; }
    /// Wall clock from the source, for dates shown to the player.
    int64_t wallMilliseconds() const { return m_source->wallMilliseconds(); }
    const ClockSource& source() const { return *m_source; }

private:
    friend class World;
    void beginFrame();
    /// Runs `step` once per fixed period that the game time of this frame holds.
    template <class F>
    void runFixedSteps(F&& step);

    ClockMode m_mode;
    std::shared_ptr<ClockSource> m_source;
    double m_period;
    double m_lastSource = 0;
    double m_startSource = 0;
    double m_time = 0, m_delta = 0;
    double m_unscaledTime = 0, m_unscaledDelta = 0;
    double m_realTime = 0;
    double m_fixedTime = 0;
    int64_t m_fixedSteps = 0;
    int64_t m_frame = 0;
    float m_scale = 1;
    bool m_inFixedStep = false;
};

template <class F>
void FrameClock::runFixedSteps(F&& step) {
    constexpr double kSlack = 1e-9;  // Stepped frames of 1/30 s must not lose a fixed step to rounding.
    while (double(m_fixedSteps + 1) * kFixedPeriod <= m_time + kSlack) {
        ++m_fixedSteps;
        m_fixedTime = double(m_fixedSteps) * kFixedPeriod;
        m_inFixedStep = true;
        step();
        m_inFixedStep = false;
    }
}

}  // namespace engine
