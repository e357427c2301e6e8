/*
 * Evaluates key-framed curves and converts them to and from their JSON form. Evaluation folds an
 * outside time into the keyed span, finds the two keys around it by binary search and interpolates
 * between them, so it depends on the keys staying in time order. Curves built in code keep that
 * order through addKey, while the JSON reader sorts the keys itself and only then works out
 * tangents, which need the neighbours. Key modes exist only while reading: a curve stores nothing
 * but tangents.
 */
#include "engine/anim/Curve.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Type.h"

namespace engine {
namespace {

enum class KeyMode { Smooth, Linear, Constant };

KeyMode modeOf(const Value* text, KeyMode fallback) {
    if (!text) return fallback;
    const std::string& name = text->asText();
    if (name == "smooth") return KeyMode::Smooth;
    if (name == "linear") return KeyMode::Linear;
    if (name == "constant") return KeyMode::Constant;
    throw ValueError("unknown key mode '" + name + "'");
}

CurveWrap wrapOf(const Value* text) {
    if (!text) return CurveWrap::Clamp;
    const std::string& name = text->asText();
    if (name == "clamp") return CurveWrap::Clamp;
    if (name == "loop") return CurveWrap::Loop;
    if (name == "pingpong") return CurveWrap::PingPong;
    throw ValueError("unknown wrap '" + name + "'");
}

// These names must match those wrapOf accepts, or a written curve could not be read back.
const char* wrapName(CurveWrap wrap) {
    switch (wrap) {
        case CurveWrap::Loop:
            return "loop";
        case CurveWrap::PingPong:
            return "pingpong";
        default:
            return "clamp";
    }
}

// Tangents are per time unit while `s` runs from 0 to 1, hence the factor `span`. From (0, 0) to
// (2, 4) with flat tangents, time 0.5 gives s = 0.25 and a value of 0.625; with both tangents at 2
// it gives 1, on the straight line.
float hermite(const CurveKey& a, const CurveKey& b, float time) {
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    // An infinite tangent would turn the polynomial into infinity or NaN, so a step is answered
    // before it.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float s = (time - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace

// Keys may come in any order; of two at the same time the later in the list wins.
Curve::Curve(std::vector<CurveKey> keys) {
    for (const CurveKey& key : keys) addKey(key);
}

Curve Curve::linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero; addKey then leaves a single key, with value `v1`.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::easeInOut(float t0, float v0, float t1, float v1) {
    return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

// Two keys rather than one, so that the curve keeps its start and end times.
Curve Curve::constant(float t0, float t1, float value) {
    return Curve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

size_t Curve::addKey(CurveKey key) {
    auto at =
        std::lower_bound(m_keys.begin(), m_keys.end(), key.time, [](const CurveKey& k, float t) { return k.time < t; });
    // The old key is replaced whole, tangents included. An insertion shifts the indices of the
    // keys after it.
    if (at != m_keys.end() && at->time == key.time) {
        *at = key;
    } else {
        at = m_keys.insert(at, key);
    }
    return size_t(at - m_keys.begin());
}

// For keys (0, 0), (1, 2), (3, 2), index 1 gets in-tangent 2 and out-tangent 0. The neighbours'
// tangents are not touched, so a segment is straight only once both its ends are set. An end key
// keeps its outward tangent, and an index out of range does nothing.
void Curve::makeLinear(size_t index) {
    if (index >= m_keys.size()) return;
    CurveKey& key = m_keys[index];
    if (index > 0) {
        const CurveKey& prev = m_keys[index - 1];
        if (key.time > prev.time) key.inTangent = (key.value - prev.value) / (key.time - prev.time);
    }
    if (index + 1 < m_keys.size()) {
        const CurveKey& next = m_keys[index + 1];
        if (next.time > key.time) key.outTangent = (next.value - key.value) / (next.time - key.time);
    }
}

// With keys from 1 to 3, time 4.5 is 3.5 past the start: looping leaves 1.5 and reads at 2.5,
// while ping-pong is on its way back and reads at 1.5.
float Curve::wrapTime(float time) const {
    float start = startTime(), end = endTime(), span = end - start;
    if (span <= 0) return start;
    CurveWrap wrap = time < start ? m_pre : m_post;
    if (wrap == CurveWrap::Clamp) return std::clamp(time, start, end);
    float offset = time - start;
    if (wrap == CurveWrap::Loop) {
        float r = std::fmod(offset, span);
        // fmod keeps the sign of its first argument, so times before the start come out negative
        // and are moved up one period.
        if (r < 0) r += span;
        return start + r;
    }
    float r = std::fmod(offset, 2 * span);
    if (r < 0) r += 2 * span;
    return start + (r <= span ? r : 2 * span - r);
}

float Curve::evaluate(float time) const {
    if (m_keys.empty()) return 0;
    // NaN compares false with everything, so the search below would run off the end of the keys.
    if (m_keys.size() == 1 || std::isnan(time)) return m_keys.front().value;
    if (time < startTime() || time > endTime()) time = wrapTime(time);
    // Past these two returns the time lies strictly between the first and last key, so the search
    // has a key on both sides.
    if (time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    auto next =
        std::upper_bound(m_keys.begin(), m_keys.end(), time, [](float t, const CurveKey& k) { return t < k.time; });
    return hermite(*(next - 1), *next, time);
}

Curve Curve::fromValue(const Value& value) {
    // A bare list is read as the keys alone, with smooth mode and clamped ends.
    const Value* keys = value.isList() ? &value : value.find("keys");
    if (!keys) throw ValueError("a curve needs \"keys\"");
    KeyMode defaultMode = value.isRecord() ? modeOf(value.find("mode"), KeyMode::Smooth) : KeyMode::Smooth;
    std::vector<CurveKey> read;
    std::vector<KeyMode> modes;
    std::vector<bool> given;  // Tangents written out are kept whatever the mode.
    for (const Value& item : keys->asList()) {
        CurveKey key;
        KeyMode mode = defaultMode;
        bool tangents = false;
        if (item.isList()) {
            const auto& parts = item.asList();
            if (parts.size() != 2 && parts.size() != 4)
                throw ValueError("a key is [time, value] or [time, value, in, out]");
            key.time = float(parts[0].asNumber());
            key.value = float(parts[1].asNumber());
            if (parts.size() == 4) {
                key.inTangent = float(parts[2].asNumber());
                key.outTangent = float(parts[3].asNumber());
                tangents = true;
            }
        } else {
            const Value* t = item.find("t");
            const Value* v = item.find("v");
            if (!t || !v) throw ValueError("a key needs \"t\" and \"v\"");
            key.time = float(t->asNumber());
            key.value = float(v->asNumber());
            if (const Value* in = item.find("in")) key.inTangent = float(in->asNumber());
            // Only "out" marks the tangents as given. A step written by toValue has "in" and a
            // mode but no "out", so it still gets its infinite out-tangent when read.
            if (const Value* out = item.find("out")) key.outTangent = float(out->asNumber()), tangents = true;
            mode = modeOf(item.find("mode"), defaultMode);
        }
        if (!std::isfinite(key.time) || !std::isfinite(key.value))
            throw ValueError("a key's time and value must be finite");
        read.push_back(key);
        modes.push_back(mode);
        given.push_back(tangents);
    }
    // Indices are sorted so that each key's mode and flag move with it; the index breaks ties,
    // keeping keys of equal time in written order.
    std::vector<size_t> order(read.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return read[a].time != read[b].time ? read[a].time < read[b].time : a < b; });
    Curve curve;
    std::vector<KeyMode> sortedModes;
    std::vector<bool> sortedGiven;
    for (size_t i : order) {
        // Unlike addKey, this keeps keys that share a time, which makes a jump in the curve.
        curve.m_keys.push_back(read[i]);
        sortedModes.push_back(modes[i]);
        sortedGiven.push_back(given[i]);
    }
    for (size_t i = 0; i < curve.m_keys.size(); ++i) {
        if (sortedGiven[i]) continue;
        if (sortedModes[i] == KeyMode::Linear) curve.makeLinear(i);
        if (sortedModes[i] == KeyMode::Constant) {
            if (defaultMode == KeyMode::Linear) curve.makeLinear(i);  // The way in follows the curve's mode.
            // Set after makeLinear, which would otherwise replace the step with a slope.
            curve.m_keys[i].outTangent = CurveKey::kConstant;
        }
    }
    if (value.isRecord()) {
        curve.m_pre = wrapOf(value.find("pre"));
        curve.m_post = wrapOf(value.find("post"));
    }
    return curve;
}

Value Curve::toValue() const {
    Value::List keys;
    for (const CurveKey& k : m_keys) {
        Value key;
        key.set("t", k.time);
        key.set("v", k.value);
        key.set("in", std::isinf(k.inTangent) ? 0.0f : k.inTangent);
        // A step is written as a mode rather than a number, since JSON has no infinity.
        if (std::isinf(k.outTangent)) {
            key.set("mode", "constant");
        } else {
            key.set("out", k.outTangent);
        }
        keys.push_back(std::move(key));
    }
    Value out;
    out.set("keys", std::move(keys));
    out.set("pre", wrapName(m_pre));
    out.set("post", wrapName(m_post));
    return out;
}

// Null resets the field to an empty curve. An unknown asset name or bad JSON is reported to the
// context and leaves the field as it was.
void FieldTraits<Curve>::read(Curve& dst, const Value& value, LoadContext& context) {
    if (value.isNull()) {
        dst = Curve();
        return;
    }
    if (value.isText()) {
        const AssetKind* kind = findAssetKind(typeid(Curve));
        std::shared_ptr<void> asset =
            kind ? context.asset(*kind, AssetName::parse(value.asText(), context.bundle())) : nullptr;
        if (!asset) {
            context.problem("no curves asset '" + value.asText() + "'");
            return;
        }
        // The asset is copied, so later changes to the field do not reach other users of it.
        dst = *std::static_pointer_cast<Curve>(asset);
        return;
    }
    try {
        dst = Curve::fromValue(value);
    } catch (const ValueError& e) {
        context.problem(std::string("bad curve: ") + e.what());
    }
}

Value FieldTraits<Curve>::write(const Curve& src, const WriteContext&) {
    return src.toValue();
}

}  // namespace engine
