/*
 * Reads particle curves and colours from content values, writes them back, and samples curves over
 * time. `fromValue` turns each item into a key with `readKey`, sorts the keys and fills missing
 * tangents according to the mode. `evaluate` relies on that time order, which the constructor also
 * sets up for keys passed in directly. Malformed input throws `ValueError`; the field reader turns
 * it into a reported problem, while a direct caller of `fromValue` or `readColor` has to catch it.
 */
#include "engine/fx/ParticleCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Type.h"

namespace engine {

namespace {

enum class KeyMode { Smooth, Linear, Constant };

KeyMode modeOf(const Value& record) {
    const Value* mode = record.find("mode");
    if (!mode) return KeyMode::Smooth;
    const std::string& name = mode->asText();
    if (name == "smooth") return KeyMode::Smooth;
    if (name == "linear") return KeyMode::Linear;
    if (name == "constant") return KeyMode::Constant;
    throw ValueError("unknown curve mode '" + name + "'");
}

float number(const Value& v) {
    return float(v.asNumber());
}

// Keys read as [t, v] or {"t", "v"} without tangents get them from the mode once all keys are known.
struct ReadKey {
    // Tangents here stay 0 unless the item gave them, which is already what smooth mode wants.
    ParticleCurve::Key key;
    bool hasTangents = false;
};

// Giving either tangent in a record sets `hasTangents`, so the other one stays 0 even in linear
// mode.
ReadKey readKey(const Value& item) {
    ReadKey out;
    if (item.isList()) {
        const Value::List& list = item.asList();
        if (list.size() != 2 && list.size() != 4) throw ValueError("a curve key is [time, value] or [t, v, in, out]");
        out.key.time = number(list[0]);
        out.key.value = number(list[1]);
        if (list.size() == 4) {
            out.key.in = number(list[2]);
            out.key.out = number(list[3]);
            out.hasTangents = true;
        }
        return out;
    }
    if (!item.isRecord()) throw ValueError("a curve key is a list or a record");
    const Value* t = item.find("t");
    const Value* v = item.find("v");
    if (!t || !v) throw ValueError("a curve key record needs \"t\" and \"v\"");
    out.key.time = number(*t);
    out.key.value = number(*v);
    const Value* in = item.find("in");
    const Value* outTangent = item.find("out");
    if (in || outTangent) {
        out.key.in = in ? number(*in) : 0.0f;
        out.key.out = outTangent ? number(*outTangent) : 0.0f;
        out.hasTangents = true;
    }
    return out;
}

}  // namespace

ParticleCurve::ParticleCurve(std::vector<Key> keys) : m_keys(std::move(keys)) {
    // `evaluate` takes the first and last keys as the ends and searches by bisection, so both
    // depend on this order.
    std::sort(m_keys.begin(), m_keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

ParticleCurve ParticleCurve::linear(float from, float to) {
    // The keys are one unit of time apart, so the difference is also the slope, and a Hermite
    // segment with that slope at both ends is a straight line: from 2 to 5, the value at 0.5 is
    // 3.5.
    const float slope = to - from;
    return ParticleCurve({{0.0f, from, slope, slope}, {1.0f, to, slope, slope}});
}

ParticleCurve ParticleCurve::fromValue(const Value& value) {
    const Value* keys = &value;
    KeyMode mode = KeyMode::Smooth;
    if (value.isRecord()) {
        keys = value.find("keys");
        if (!keys) throw ValueError("a curve needs \"keys\"");
        mode = modeOf(value);
    }
    if (!keys->isList()) throw ValueError("curve keys are a list");
    std::vector<ReadKey> read;
    for (const Value& item : keys->asList()) read.push_back(readKey(item));
    // The slopes below look at neighbouring keys, so sorting has to come before them.
    std::sort(read.begin(), read.end(), [](const ReadKey& a, const ReadKey& b) { return a.key.time < b.key.time; });
    std::vector<Key> out;
    for (size_t i = 0; i < read.size(); ++i) {
        Key key = read[i].key;
        // Keys [0, 0], [0.5, 1], [1, 0] give the middle key an in-tangent of 2 and an out-tangent
        // of -2. The outer tangents of the end keys stay 0, as no segment uses them, and two keys
        // at the same time get slope 0 instead of a division by zero.
        if (!read[i].hasTangents && mode == KeyMode::Linear) {
            auto slope = [&](size_t a, size_t b) {
                const float dt = read[b].key.time - read[a].key.time;
                return dt > 0 ? (read[b].key.value - read[a].key.value) / dt : 0.0f;
            };
            key.in = i > 0 ? slope(i - 1, i) : 0.0f;
            key.out = i + 1 < read.size() ? slope(i, i + 1) : 0.0f;
        }
        out.push_back(key);
    }
    ParticleCurve curve(std::move(out));
    curve.m_steps = mode == KeyMode::Constant;
    return curve;
}

Value ParticleCurve::toValue() const {
    Value::List keys;
    // Linear mode is not written: its slopes are already in the tangents, and four-number keys
    // keep them when read back.
    for (const Key& k : m_keys) keys.push_back(Value::List{k.time, k.value, k.in, k.out});
    Value out = Value::Record{};
    out.set("keys", std::move(keys));
    if (m_steps) out.set("mode", "constant");
    return out;
}

float ParticleCurve::evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    if (time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    // The two tests above leave a time strictly between the end keys, so `next` is neither the
    // first key nor the end and both neighbours exist. A time exactly on a key makes that key `a`,
    // so a stepped curve changes value right at the key.
    const auto next =
        std::upper_bound(m_keys.begin(), m_keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    if (m_steps) return a.value;
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    // Cubic Hermite basis; tangents are per unit of time, so they scale with the span.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.out + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * span * b.in;
}

void FieldTraits<ParticleCurve>::read(ParticleCurve& dst, const Value& value, LoadContext& context) {
    try {
        // The assignment happens only once parsing has succeeded, so a bad curve leaves `dst` as
        // it was.
        dst = ParticleCurve::fromValue(value);
    } catch (const ValueError& e) {
        context.problem(std::string("bad curve: ") + e.what());
    }
}

Value FieldTraits<ParticleCurve>::write(const ParticleCurve& src, const WriteContext&) {
    return src.toValue();
}

namespace fxdetail {

glm::vec4 readColor(const Value& value) {
    if (value.isText()) {
        const std::string& text = value.asText();
        const bool ok = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                        std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(uint8_t(c)); });
        if (!ok) throw ValueError("a colour is \"#rrggbb\" or \"#rrggbbaa\", not \"" + text + "\"");
        // Alpha starts at 1 and six digits leave it there: "#ff8000" becomes 1, 128/255, 0, 1.
        glm::vec4 out(1.0f);
        for (size_t i = 0; i * 2 + 1 < text.size(); ++i)
            out[int(i)] = float(std::stoi(text.substr(1 + i * 2, 2), nullptr, 16)) / 255.0f;
        return out;
    }
    if (value.isList() && (value.asList().size() == 3 || value.asList().size() == 4)) {
        glm::vec4 out(1.0f);
        // List numbers are taken as they are, without dividing by 255 or clamping.
        for (size_t i = 0; i < value.asList().size(); ++i) out[int(i)] = float(value.asList()[i].asNumber());
        return out;
    }
    throw ValueError("a colour is \"#rrggbb\", \"#rrggbbaa\" or a list of 3 or 4 numbers");
}

Value writeColor(glm::vec4 color) {
    // A list of floats keeps fractions and values above 1, which two hex digits could not.
    return Value::List{color.r, color.g, color.b, color.a};
}

}  // namespace fxdetail

}  // namespace engine
