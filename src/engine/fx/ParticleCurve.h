#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {

/// A key-framed float curve over a particle's life or a system's duration (time usually 0..1). Between two keys the
/// value follows a cubic Hermite segment with the first key's out-tangent and the second key's in-tangent; outside
/// the keys it holds the end values. No keys is 0 everywhere.
///
/// JSON: `{"keys": [[0, 0], [0.5, 1, 2, 2], {"t": 1, "v": 0}], "mode": "linear"}`, or the list of keys alone. A key
/// is [time, value] (tangents from "mode"), [time, value, in, out], or a record with "t", "v" and optionally "in"
/// and "out". Modes: "smooth" (flat tangents; the default), "linear" (straight segments), "constant" (steps).
class ParticleCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float in = 0;
        float out = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };

    ParticleCurve() = default;
    explicit ParticleCurve(std::vector<Key> keys);
    /// Straight from (0, from) to (1, to).
    static ParticleCurve linear(float from, float to);
    /// Reads the JSON above; throws ValueError naming what is wrong.
    static ParticleCurve fromValue(const Value& value);
    Value toValue() const;

    float evaluate(float time) const;
    const std::vector<Key>& keys() const { return m_keys; }
    bool empty() const { return m_keys.empty(); }
    friend bool operator==(const ParticleCurve&, const ParticleCurve&) = default;

private:
    std::vector<Key> m_keys;
    bool m_steps = false;
};

template <>
struct FieldTraits<ParticleCurve> {
    static constexpr FieldKind kind = FieldKind::Vector;  // A plain value: nothing inside to relink.
    static std::string name() { return "curve"; }
    static void read(ParticleCurve& dst, const Value& value, LoadContext& context);
    static Value write(const ParticleCurve& src, const WriteContext& context);
};

namespace fxdetail {
/// A colour written "#rrggbb", "#rrggbbaa" or as a list of three or four numbers; throws ValueError otherwise.
glm::vec4 readColor(const Value& value);
Value writeColor(glm::vec4 color);
}  // namespace fxdetail

}  // namespace engine
