#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/fx/ColorGradient.h"

namespace engine {

enum class GradientMode { Color, TwoColors, Gradient, TwoGradients, RandomColor };

/// A particle colour: one colour, random between two, a gradient over time, random between two gradients, or a
/// random point of one gradient.
///
/// JSON: `"#ffd54a"` or `[1, 0.8, 0.2, 1]`; `["#ffd54a", "#ffffff"]` (random between); a gradient record
/// (`{"colors": ..., "alphas": ...}`); `{"min": G, "max": G}` (random between two gradients or colours);
/// `{"random": G}` (a random point of the gradient).
struct MinMaxGradient {
    GradientMode mode = GradientMode::Color;
    glm::vec4 colorMin{1.0f};
    glm::vec4 colorMax{1.0f};
    ColorGradient gradientMin;
    ColorGradient gradientMax;

    MinMaxGradient() = default;
    MinMaxGradient(glm::vec4 color) : colorMin(color), colorMax(color) {}  // NOLINT: a colour is a value.
    static MinMaxGradient between(glm::vec4 a, glm::vec4 b);
    static MinMaxGradient gradient(ColorGradient g);

    /// The colour at `time` (0..1) for a particle whose random blend is `blend` (0..1).
    glm::vec4 evaluate(float time, float blend) const;
    static MinMaxGradient fromValue(const Value& value);
    Value toValue() const;
    friend bool operator==(const MinMaxGradient&, const MinMaxGradient&) = default;
};

template <>
struct FieldTraits<MinMaxGradient> {
    static constexpr FieldKind kind = FieldKind::Vector;  // A plain value: nothing inside to relink.
    static std::string name() { return "particle colour"; }
    static void read(MinMaxGradient& dst, const Value& value, LoadContext& context);
    static Value write(const MinMaxGradient& src, const WriteContext& context);
};

}  // namespace engine
