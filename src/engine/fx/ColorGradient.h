#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {

/// Colour and alpha keys over time 0..1, blended linearly between keys and held beyond the ends. Without colour keys
/// the colour is white, without alpha keys the alpha is 1.
///
/// JSON: `{"colors": [[0, "#ffe27a"], [1, "#ff8a00"]], "alphas": [[0, 0], [0.2, 1], [1, 0]]}`. Without "alphas",
/// the colour keys' own alphas ("#rrggbbaa") make the alpha keys.
class ColorGradient {
public:
    struct ColorKey {
        float time = 0;
        glm::vec3 color{1.0f};
        friend bool operator==(const ColorKey&, const ColorKey&) = default;
    };
    struct AlphaKey {
        float time = 0;
        float alpha = 1;
        friend bool operator==(const AlphaKey&, const AlphaKey&) = default;
    };

    ColorGradient() = default;
    ColorGradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);
    /// Throws ValueError naming what is wrong.
    static ColorGradient fromValue(const Value& value);
    Value toValue() const;

    glm::vec4 evaluate(float time) const;
    friend bool operator==(const ColorGradient&, const ColorGradient&) = default;

private:
    std::vector<ColorKey> m_colors;
    std::vector<AlphaKey> m_alphas;
};

template <>
struct FieldTraits<ColorGradient> {
    static constexpr FieldKind kind = FieldKind::Vector;  // A plain value: nothing inside to relink.
    static std::string name() { return "gradient"; }
    static void read(ColorGradient& dst, const Value& value, LoadContext& context);
    static Value write(const ColorGradient& src, const WriteContext& context);
};

}  // namespace engine
