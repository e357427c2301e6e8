#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {

/// A straight RGBA colour, 0..1 a channel (above 1 brightens). Content writes it "#rrggbb", "#rrggbbaa" or as a list
/// of three or four numbers.
struct Color : glm::vec4 {
    Color() : glm::vec4(1.0f) {}
    Color(const glm::vec4& value) : glm::vec4(value) {}  // NOLINT: a colour is a vec4.
    Color(float r, float g, float b, float a = 1.0f) : glm::vec4(r, g, b, a) {}

    /// "#rrggbb" or "#rrggbbaa"; none for anything else.
    static std::optional<Color> parse(std::string_view text);
    std::string hex() const;
};

template <>
struct FieldTraits<Color> {
    static constexpr FieldKind kind = FieldKind::Vector;
    static std::string name() { return "colour"; }
    static void read(Color& dst, const Value& v, LoadContext& c);
    static Value write(const Color& src, const WriteContext& context);
};

}  // namespace engine
