#pragma once
#include <string>

#include "engine/fx/ParticleCurve.h"

namespace engine {

enum class MinMaxMode { Constant, TwoConstants, Curve, TwoCurves };

/// A particle value: a constant, random between two constants, a curve, or random between two curves (times the
/// multiplier). A curve's time is 0..1: a particle's age over its lifetime, or a system's playback over its duration.
/// Each particle draws its random blend once, so a "random between two curves" value is one steady curve per particle.
///
/// JSON: `2.5`; `[1, 3]` (random between); `{"keys": [...], "mode": "linear", "multiplier": 2}` (a curve);
/// `{"min": 1, "max": 3}` or `{"min": CURVE, "max": CURVE, "multiplier": 2}`.
struct MinMaxCurve {
    MinMaxMode mode = MinMaxMode::Constant;
    float constantMin = 0;
    float constantMax = 0;
    ParticleCurve curveMin;
    ParticleCurve curveMax;
    float multiplier = 1;

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}  // NOLINT: a number is a value.
    static MinMaxCurve between(float a, float b);
    static MinMaxCurve curve(ParticleCurve curve, float multiplier = 1);
    static MinMaxCurve betweenCurves(ParticleCurve a, ParticleCurve b, float multiplier = 1);

    /// The value at `time` (0..1) for a particle whose random blend is `blend` (0..1).
    float evaluate(float time, float blend) const;
    /// The largest value it can take at `time`.
    float maxAt(float time) const;
    static MinMaxCurve fromValue(const Value& value);
    Value toValue() const;
    friend bool operator==(const MinMaxCurve&, const MinMaxCurve&) = default;
};

template <>
struct FieldTraits<MinMaxCurve> {
    static constexpr FieldKind kind = FieldKind::Vector;  // A plain value: nothing inside to relink.
    static std::string name() { return "particle curve"; }
    static void read(MinMaxCurve& dst, const Value& value, LoadContext& context);
    static Value write(const MinMaxCurve& src, const WriteContext& context);
};

}  // namespace engine
