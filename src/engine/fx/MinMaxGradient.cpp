/*
 * Builds, samples and converts a particle colour in one of five modes, leaving gradients to
 * ColorGradient. The mode decides which fields count: single colours and single gradients live in
 * the Max field, and pairs use both. Reading tells the modes apart by the shape of the value, so
 * the order of its tests matters.
 */
#include "engine/fx/MinMaxGradient.h"

#include "engine/fx/ParticleCurve.h"
#include "engine/scene/Type.h"

namespace engine {

MinMaxGradient MinMaxGradient::between(glm::vec4 a, glm::vec4 b) {
    MinMaxGradient out;
    out.mode = GradientMode::TwoColors;
    out.colorMin = a;
    out.colorMax = b;
    return out;
}

// The RandomColor mode is built from this too, by changing the mode afterwards in fromValue.
MinMaxGradient MinMaxGradient::gradient(ColorGradient g) {
    MinMaxGradient out;
    out.mode = GradientMode::Gradient;
    out.gradientMax = std::move(g);
    return out;
}

glm::vec4 MinMaxGradient::evaluate(float time, float blend) const {
    switch (mode) {
        case GradientMode::Color:
            return colorMax;
        case GradientMode::TwoColors:
            // All four channels are mixed by the same blend, alpha included, so the result lies on
            // the straight line between the two colours.
            return colorMin + (colorMax - colorMin) * blend;
        case GradientMode::Gradient:
            return gradientMax.evaluate(time);
        case GradientMode::TwoGradients: {
            // Both gradients are sampled at the same time before mixing. With a steady blend, a
            // particle follows one fixed path between them.
            const glm::vec4 a = gradientMin.evaluate(time), b = gradientMax.evaluate(time);
            return a + (b - a) * blend;
        }
        case GradientMode::RandomColor:
            // The blend takes the place of time: a particle with blend 0.3 shows the gradient's
            // colour at 0.3 for as long as its blend stays the same.
            return gradientMax.evaluate(blend);
    }
    return glm::vec4(1.0f);
}

namespace {

// A list is a colour when it starts with a number. [1, 0.8, 0.2, 1] is one colour, while
// ["#ffd54a", "#ffffff"] starts with text and is a random pair.
bool isColor(const Value& v) {
    return v.isText() || (v.isList() && !v.asList().empty() && v.asList()[0].isNumber());
}

// A side of "min"/"max": a colour is a gradient of one key.
ColorGradient sideGradient(const Value& v) {
    if (!isColor(v)) return ColorGradient::fromValue(v);
    const glm::vec4 c = fxdetail::readColor(v);
    // With one key each, the colour and alpha hold at every time.
    return ColorGradient({{0.0f, glm::vec3(c)}}, {{0.0f, c.a}});
}

}  // namespace

MinMaxGradient MinMaxGradient::fromValue(const Value& value) {
    // Tested before the list case below, which would otherwise refuse a colour of four numbers for
    // not having two elements.
    if (isColor(value)) return MinMaxGradient(fxdetail::readColor(value));
    if (value.isList()) {
        const Value::List& list = value.asList();
        if (list.size() != 2) throw ValueError("a random colour is [colour, colour]");
        return between(fxdetail::readColor(list[0]), fxdetail::readColor(list[1]));
    }
    if (!value.isRecord()) throw ValueError("a particle colour is a colour, [colour, colour] or a gradient");
    // "random" takes precedence over "min" and "max" in the same record.
    if (const Value* random = value.find("random")) {
        MinMaxGradient out = gradient(ColorGradient::fromValue(*random));
        out.mode = GradientMode::RandomColor;
        return out;
    }
    const Value* min = value.find("min");
    const Value* max = value.find("max");
    if (min || max) {
        if (!min || !max) throw ValueError("a random gradient needs \"min\" and \"max\"");
        // Two plain colours need no gradients and use the simpler mode. If only one side is a
        // colour, it is turned into a gradient so that both sides can be sampled alike.
        if (isColor(*min) && isColor(*max)) return between(fxdetail::readColor(*min), fxdetail::readColor(*max));
        MinMaxGradient out;
        out.mode = GradientMode::TwoGradients;
        out.gradientMin = sideGradient(*min);
        out.gradientMax = sideGradient(*max);
        return out;
    }
    // A record with neither "colors" nor "alphas" is accepted here and gives opaque white.
    return gradient(ColorGradient::fromValue(value));
}

Value MinMaxGradient::toValue() const {
    switch (mode) {
        case GradientMode::Color:
            return fxdetail::writeColor(colorMax);
        case GradientMode::TwoColors:
            return Value::List{fxdetail::writeColor(colorMin), fxdetail::writeColor(colorMax)};
        case GradientMode::Gradient:
            return gradientMax.toValue();
        case GradientMode::TwoGradients: {
            Value out = Value::Record{};
            // A side that was read as a plain colour is written as a gradient with one key, which
            // evaluates the same.
            out.set("min", gradientMin.toValue());
            out.set("max", gradientMax.toValue());
            return out;
        }
        case GradientMode::RandomColor: {
            Value out = Value::Record{};
            out.set("random", gradientMax.toValue());
            return out;
        }
    }
    return {};
}

void FieldTraits<MinMaxGradient>::read(MinMaxGradient& dst, const Value& value, LoadContext& context) {
    try {
        // The old colour stays when the new value is refused, since the assignment comes after the
        // conversion.
        dst = MinMaxGradient::fromValue(value);
    } catch (const ValueError& e) {
        context.problem(std::string("bad particle colour: ") + e.what());
    }
}

Value FieldTraits<MinMaxGradient>::write(const MinMaxGradient& src, const WriteContext&) {
    return src.toValue();
}

}  // namespace engine
