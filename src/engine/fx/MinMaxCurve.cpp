/*
 * Builds, samples and converts a particle value that is a constant, a curve, or a random mix of
 * two of either. The mode says which fields count, and the factories set it together with those
 * fields. Reading picks the mode from the shape of the value, and writing produces a shape that
 * reads back to the same mode.
 */
#include "engine/fx/MinMaxCurve.h"

#include <algorithm>

#include "engine/scene/Type.h"

namespace engine {

// The two ends need not be in order: evaluate runs from a at blend 0 to b at blend 1, whichever is
// larger.
MinMaxCurve MinMaxCurve::between(float a, float b) {
    MinMaxCurve out;
    out.mode = MinMaxMode::TwoConstants;
    out.constantMin = a;
    out.constantMax = b;
    return out;
}

// A single curve lives in curveMax, where evaluate and toValue look for it. curveMin stays unused.
MinMaxCurve MinMaxCurve::curve(ParticleCurve curve, float multiplier) {
    MinMaxCurve out;
    out.mode = MinMaxMode::Curve;
    out.curveMax = std::move(curve);
    out.multiplier = multiplier;
    return out;
}

MinMaxCurve MinMaxCurve::betweenCurves(ParticleCurve a, ParticleCurve b, float multiplier) {
    MinMaxCurve out;
    out.mode = MinMaxMode::TwoCurves;
    out.curveMin = std::move(a);
    out.curveMax = std::move(b);
    out.multiplier = multiplier;
    return out;
}

float MinMaxCurve::evaluate(float time, float blend) const {
    switch (mode) {
        case MinMaxMode::Constant:
            return constantMax;
        case MinMaxMode::TwoConstants:
            // The multiplier plays no part for constants. Between 1 and 3, a blend of 0.25 gives
            // 1.5.
            return constantMin + (constantMax - constantMin) * blend;
        case MinMaxMode::Curve:
            return curveMax.evaluate(time) * multiplier;
        case MinMaxMode::TwoCurves: {
            const float a = curveMin.evaluate(time), b = curveMax.evaluate(time);
            // Both curves are sampled at the same time, mixed, and then scaled. Samples 1 and 3
            // with blend 0.5 and multiplier 2 give 4.
            return (a + (b - a) * blend) * multiplier;
        }
    }
    // Reached only if the mode holds none of the enumerators.
    return 0.0f;
}

// The value is linear in the blend, so its largest is at one of the two ends. Taking the maximum
// of both also covers a reversed pair or a negative multiplier.
float MinMaxCurve::maxAt(float time) const {
    return std::max(evaluate(time, 0.0f), evaluate(time, 1.0f));
}

namespace {

// A list counts as a curve only inside "min" and "max". At the top level, fromValue takes a list
// as a random pair of numbers.
bool isCurve(const Value& v) {
    return v.isList() || (v.isRecord() && v.find("keys"));
}

}  // namespace

MinMaxCurve MinMaxCurve::fromValue(const Value& value) {
    if (value.isNumber()) return MinMaxCurve(float(value.asNumber()));
    if (value.isList()) {
        const Value::List& list = value.asList();
        if (list.size() != 2 || !list[0].isNumber() || !list[1].isNumber())
            throw ValueError("a random value is [min, max]");
        return between(float(list[0].asNumber()), float(list[1].asNumber()));
    }
    if (!value.isRecord()) throw ValueError("a particle value is a number, [min, max] or a curve");
    const Value* multiplier = value.find("multiplier");
    const float m = multiplier ? float(multiplier->asNumber()) : 1.0f;
    // "keys" is looked for first, so a record that has it is a single curve even if "min" and
    // "max" are there too.
    if (value.find("keys")) return curve(ParticleCurve::fromValue(value), m);
    const Value* min = value.find("min");
    const Value* max = value.find("max");
    if (!min || !max) throw ValueError("a particle value record needs \"keys\", or \"min\" and \"max\"");
    if (min->isNumber() && max->isNumber()) {
        // The multiplier is folded into the constants, since evaluate does not apply it to them.
        // {"min": 1, "max": 3, "multiplier": 2} becomes 2 to 6 and is written back as [2, 6].
        MinMaxCurve out = between(float(min->asNumber()) * m, float(max->asNumber()) * m);
        return out;
    }
    // A number on one side and a curve on the other is refused.
    if (!isCurve(*min) || !isCurve(*max)) throw ValueError("\"min\" and \"max\" are both numbers or both curves");
    return betweenCurves(ParticleCurve::fromValue(*min), ParticleCurve::fromValue(*max), m);
}

Value MinMaxCurve::toValue() const {
    switch (mode) {
        case MinMaxMode::Constant:
            return constantMax;
        case MinMaxMode::TwoConstants:
            return Value::List{constantMin, constantMax};
        case MinMaxMode::Curve: {
            Value out = curveMax.toValue();
            // The multiplier is stored beside the curve's own fields, where fromValue looks for
            // it.
            out.set("multiplier", multiplier);
            return out;
        }
        case MinMaxMode::TwoCurves: {
            Value out = Value::Record{};
            out.set("min", curveMin.toValue());
            out.set("max", curveMax.toValue());
            out.set("multiplier", multiplier);
            return out;
        }
    }
    return {};
}

void FieldTraits<MinMaxCurve>::read(MinMaxCurve& dst, const Value& value, LoadContext& context) {
    try {
        // A ValueError leaves dst as it was, and loading goes on with the problem reported.
        dst = MinMaxCurve::fromValue(value);
    } catch (const ValueError& e) {
        context.problem(std::string("bad particle value: ") + e.what());
    }
}

Value FieldTraits<MinMaxCurve>::write(const MinMaxCurve& src, const WriteContext&) {
    return src.toValue();
}

}  // namespace engine
