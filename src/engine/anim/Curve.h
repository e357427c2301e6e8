#pragma once
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {

/// How a curve reads times before its first key or after its last.
enum class CurveWrap {
    Clamp,     // The value of the end key.
    Loop,      // The keyed span repeats.
    PingPong,  // The keyed span repeats, every second pass backwards.
};

/// One key of a curve. Between two keys the value follows a cubic Hermite segment with the first key's out-tangent
/// and the second key's in-tangent (value units per time unit). An infinite out-tangent (or in-tangent of the next
/// key) holds the first key's value up to the next key: a constant step.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    static constexpr float kConstant = std::numeric_limits<float>::infinity();
    friend bool operator==(const CurveKey&, const CurveKey&) = default;
};

/// A key-framed float curve, evaluated at any time. Keys are kept in time order. A curve without keys is 0
/// everywhere; one with one key is that key's value.
///
/// JSON (curves in a bundle, and curve fields written inline):
///
///     {"keys": [[0, 0], [0.5, 1, 2, 2], {"t": 1, "v": 0, "mode": "constant"}],
///      "mode": "smooth", "pre": "clamp", "post": "loop"}
///
/// A key is [time, value] (tangents from "mode"), [time, value, in, out], or a record with "t", "v" and optionally
/// "in", "out" and "mode". Modes: "smooth" (flat tangents unless given), "linear" (tangents are the slopes to the
/// neighbours, so segments are straight), "constant" (a step: the value holds until the next key). "pre" and "post"
/// are "clamp", "loop" or "pingpong".
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static Curve linear(float t0, float v0, float t1, float v1);
    /// A flat-ended S from (t0, v0) to (t1, v1).
    static Curve easeInOut(float t0, float v0, float t1, float v1);
    static Curve constant(float t0, float t1, float value);
    /// Reads the JSON above; throws ValueError naming what is wrong.
    static Curve fromValue(const Value& value);
    Value toValue() const;

    float evaluate(float time) const;
    std::span<const CurveKey> keys() const { return m_keys; }
    bool empty() const { return m_keys.empty(); }
    /// Inserts a key in time order (a key at the same time is replaced); returns its index.
    size_t addKey(CurveKey key);
    /// Sets the tangents of key `index` to the slopes towards its neighbours (straight segments).
    void makeLinear(size_t index);
    float startTime() const { return m_keys.empty() ? 0 : m_keys.front().time; }
    float endTime() const { return m_keys.empty() ? 0 : m_keys.back().time; }

    CurveWrap preWrap() const { return m_pre; }
    CurveWrap postWrap() const { return m_post; }
    void setPreWrap(CurveWrap wrap) { m_pre = wrap; }
    void setPostWrap(CurveWrap wrap) { m_post = wrap; }

    friend bool operator==(const Curve&, const Curve&) = default;

private:
    float wrapTime(float time) const;

    std::vector<CurveKey> m_keys;
    CurveWrap m_pre = CurveWrap::Clamp;
    CurveWrap m_post = CurveWrap::Clamp;
};

/// A curve field is written inline (the JSON above) or as the name of a curve asset.
template <>
struct FieldTraits<Curve> {
    static constexpr FieldKind kind = FieldKind::Vector;  // A plain value: nothing inside to relink.
    static std::string name() { return "curve"; }
    static void read(Curve& dst, const Value& value, LoadContext& context);
    static Value write(const Curve& src, const WriteContext& context);
};

}  // namespace engine
