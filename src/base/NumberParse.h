#pragma once
#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace base {

namespace detail {
inline bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
inline std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}
}  // namespace detail

/// Reads a decimal integer leniently: blanks around it and one sign are allowed ("  -42 ", "+7"). Anything else, an
/// empty text, or a value outside T gives nothing. An unsigned T takes "-0" but no other negative.
template <std::integral T>
std::optional<T> parseInteger(std::string_view text) {
    text = detail::trimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!negative) {
        if (magnitude > static_cast<uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(magnitude);
    }
    if (magnitude == 0) return T{0};
    if constexpr (std::is_unsigned_v<T>) {
        return std::nullopt;
    } else {
        const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<T>::max()) + 1;  // |min|
        if (magnitude > limit) return std::nullopt;
        return static_cast<T>(0 - magnitude);  // wraps to min exactly at the limit
    }
}

inline std::optional<int32_t> parseInt32(std::string_view text) {
    return parseInteger<int32_t>(text);
}
inline std::optional<int64_t> parseInt64(std::string_view text) {
    return parseInteger<int64_t>(text);
}
inline std::optional<uint32_t> parseUInt32(std::string_view text) {
    return parseInteger<uint32_t>(text);
}

/// Reads a decimal number with "." before decimals, whatever the locale: blanks around it, one sign, an exponent
/// ("1.5e3"), "NaN" and "Infinity" allowed. Junk, hex, or a value out of range gives nothing.
std::optional<double> parseDouble(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

/// Rounds to the nearest whole number, a midpoint to the even one (2.5 gives 2, 3.5 gives 4, -2.5 gives -2).
double roundHalfEven(double value);
/// The same at `decimals` places, on the decimal digits of the value's shortest text (2.675 at 2 gives 2.68).
double roundHalfEven(double value, int decimals);

}  // namespace base
