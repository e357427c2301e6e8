#pragma once
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}

namespace core {

/// Arrays as text for log lines: "[10, 0, 255]", "[]" for none and "null" for a missing array.
class CArrays {
public:
    static std::string ToString(std::span<const bool> ary);
    static std::string ToString(std::span<const uint8_t> ary);  // message bytes
    static std::string ToString(std::span<const char> ary);
    static std::string ToString(std::span<const double> ary);
    static std::string ToString(std::span<const float> ary);
    static std::string ToString(std::span<const int16_t> ary);
    static std::string ToString(std::span<const int64_t> ary);
    static std::string ToString(std::span<const int32_t> ary);
    static std::string ToString(std::span<const std::string> ary);
    /// Objects by name; a missing one writes nothing.
    static std::string ToString(std::span<engine::Object* const> ary);
    static std::string ToString(std::nullptr_t) { return "null"; }
    /// Any other objects by their own text (a text, or what their `ToString()` gives); a missing one writes nothing.
    template <class T>
        requires std::convertible_to<const T&, std::string_view> || requires(const T& v) {
            { v.ToString() } -> std::convertible_to<std::string>;
        }
    static std::string ToString(std::span<const T* const> ary) {
        std::string out = "[";
        for (size_t i = 0; i < ary.size(); ++i) {
            if (i > 0) out += ", ";
            if (!ary[i]) continue;
            if constexpr (std::convertible_to<const T&, std::string_view>) {
                out += std::string_view(*ary[i]);
            } else {
                out += ary[i]->ToString();
            }
        }
        return out + "]";
    }

    /// The texts joined by `separator`, without brackets.
    static std::string ToString(std::span<const std::string> ary, std::string_view separator);
    /// Split at every `separator`, empty pieces kept.
    static std::vector<std::string> stringToAryObject(std::string_view text, char separator);
    /// Every element that reads as a 32-bit whole number becomes that number with thousands separators ("25000"
    /// gives "25,000"); the others stay. Fills message places.
    static std::vector<std::string>& fillComma(std::vector<std::string>& ary);
};

}  // namespace core
